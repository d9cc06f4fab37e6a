#include "ui/wizard/Prueftextfeld.h"

#include "rules/Aktualisieren.h"
#include "rules/Pruefungen.h"
#include "session/Wahlsitzung.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Abstandsgroesse = 3;

QTextCharFormat schrift(int pixel, QRgb farbe = 0) {
    QTextCharFormat f;
    QFont font;
    font.setPixelSize(pixel);
    font.setBold(false);
    f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    f.setForeground(QColor::fromRgb(farbe));
    return f;
}

// A half-year code such as «EF.2» may otherwise break after its dot, where a letter meets a digit;
// an invisible word joiner holds it together.
QString halbjahreZusammenhalten(QString text) {
    static const QRegularExpression halbjahr(u"(?<=\\p{L})\\.(?=\\d)"_s);
    return text.replace(halbjahr, u".\u2060"_s);
}

QStringList texte(const std::vector<Pruefmeldung>& meldungen) {
    QStringList t;
    for (const Pruefmeldung& m : meldungen)
        t << m.text;
    return t;
}

} // namespace

Prueftextfeld::Prueftextfeld(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
}

void Prueftextfeld::FehlerAnzeigen(const QString& text) {
    QTextCursor c = textCursor();
    const QRgb farbe = Pruefungen::IstWarnung(text) ? Warnfarbe : Fehlerfarbe;
    c.insertText(halbjahreZusammenhalten(text.mid(2)), schrift(Meldungsgroesse, farbe));
    c.insertBlock(QTextBlockFormat(), schrift(Meldungsgroesse));
    setTextCursor(c);
}

void Prueftextfeld::Absatz() {
    QTextCursor c = textCursor();
    // An empty paragraph is as high as the font of its own paragraph mark.
    c.setBlockCharFormat(schrift(Abstandsgroesse));
    c.insertBlock(QTextBlockFormat(), schrift(Meldungsgroesse));
    setTextCursor(c);
}

void Prueftextfeld::Leeren() {
    clear();
}

void Prueftextfeld::NachOben() {
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    verticalScrollBar()->setValue(0);
}

void Prueftextfeld::Anzeigen(const std::vector<Pruefmeldung>& meldungen) {
    Leeren();
    for (const Pruefmeldung& m : meldungen) {
        FehlerAnzeigen(m.text);
        Absatz();
    }
    if (meldungen.empty())
        textCursor().insertText(u"Alles in Ordnung."_s, schrift(Meldungsgroesse, Warnfarbe));
    NachOben();
    zGezeigt = texte(meldungen);
}

void Prueftextfeld::Verfolgen(const Wahlsitzung& sitzung, ::Panel panel) {
    connect(&sitzung, &Wahlsitzung::Bewertet, this, [this, panel](const Bewertung& b) {
        if (texte(b.Meldungen(panel)) != zGezeigt)
            Anzeigen(b.Meldungen(panel));
    });
}
