#include "ui/wizard/Prueftextfeld.h"

#include "rules/Aktualisieren.h"
#include "session/Wahlsitzung.h"
#include "ui/wizard/Fokusrahmen.h"
#include "ui/wizard/Meldungsbilanz.h"
#include "ui/wizard/PrueftextfeldZugang.h"
#include "vorschlag/Vorschlag.h"

#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Abstandsgroesse = 3;
const QString Vorschlagsschema = u"vorschlag"_s;
const QColor Rahmenfarbe(0x80, 0x80, 0x80);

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

// One message without its first two characters, in its colour.
void meldungSchreiben(QTextCursor& c, const Pruefmeldung& meldung) {
    const QRgb farbe = meldung.warnung ? Prueftextfeld::Warnfarbe : Prueftextfeld::Fehlerfarbe;
    c.insertText(halbjahreZusammenhalten(meldung.text.mid(2)),
                 schrift(Prueftextfeld::Meldungsgroesse, farbe));
    c.insertBlock(QTextBlockFormat(), schrift(Prueftextfeld::Meldungsgroesse));
}

// The gap between two messages: an empty paragraph is as high as the font of its own mark.
void abstandSchreiben(QTextCursor& c) {
    c.setBlockCharFormat(schrift(Abstandsgroesse));
    c.insertBlock(QTextBlockFormat(), schrift(Prueftextfeld::Meldungsgroesse));
}

// The panel is on the screen, or will be as soon as its window is: not on a page of the tab panel
// that is not shown.
bool gezeigt(const QWidget& feld) {
    return feld.isVisibleTo(feld.window());
}

} // namespace

Prueftextfeld::Prueftextfeld(QWidget* parent) : QTextBrowser(parent) {
    PrueftextfeldZugang::Einrichten();
    setReadOnly(true);
    setOpenLinks(false);
    // The frame is the panel's own: grey, and in the keyboard's colour while the panel has it.
    setFrameShape(QFrame::NoFrame);
    // Room for it around the text, which would cover it.
    setViewportMargins(Fokusrahmen::Staerke, Fokusrahmen::Staerke, Fokusrahmen::Staerke,
                       Fokusrahmen::Staerke);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    zBilanz = Meldungsbilanz({});
}

void Prueftextfeld::Schreiben(const std::vector<Pruefmeldung>& meldungen) {
    // One edit of the document: a screen reader hears the old text go and the new one come, once.
    QTextCursor c(document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setBlockCharFormat(schrift(Meldungsgroesse));
    for (const Pruefmeldung& m : meldungen) {
        meldungSchreiben(c, m);
        VorschlagAnzeigen(c, m.text);
        abstandSchreiben(c);
    }
    if (meldungen.empty())
        c.insertText(u"Alles in Ordnung."_s, schrift(Meldungsgroesse, Warnfarbe));
    c.endEditBlock();
    zVerweiseVeraltet = false;
    zGezeigt = meldungen;
    zBilanz = Meldungsbilanz(meldungen);
}

void Prueftextfeld::NachOben() {
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    verticalScrollBar()->setValue(0);
}

void Prueftextfeld::Anzeigen(const std::vector<Pruefmeldung>& meldungen) {
    Schreiben(meldungen);
    NachOben();
}

void Prueftextfeld::Ansagen() {
    PrueftextfeldZugang::Ansagen(*this);
}

void Prueftextfeld::Verfolgen(Wahlsitzung& sitzung, ::Panel panel) {
    connect(&sitzung, &Wahlsitzung::Bewertet, this, [this, panel](const Bewertung& b) {
        // A page shows its panel afresh when it is entered.
        if (!gezeigt(*this))
            return;
        const bool neueMeldungen = b.Meldungen(panel) != zGezeigt;
        if (!neueMeldungen && !zVerweiseVeraltet)
            return;
        if (neueMeldungen) {
            Anzeigen(b.Meldungen(panel));
            Ansagen();
        } else {
            Neuschreiben();
        }
    });
    connect(&sitzung, &Wahlsitzung::Vorgeschlagen, this, &Prueftextfeld::VorschlaegeAnzeigen);
    connect(this, &QTextBrowser::anchorClicked, &sitzung, [&sitzung](const QUrl& link) {
        bool ok = false;
        const std::size_t nummer = link.path().toULongLong(&ok);
        if (link.scheme() == Vorschlagsschema && ok)
            sitzung.VorschlagAnnehmen(nummer);
    });
}

void Prueftextfeld::VorschlaegeAnzeigen(const std::vector<Vorschlag>& vorschlaege) {
    // Kept for every message, not only those shown: a page entered later shows its links at once.
    Vorschlagsliste neu;
    for (std::size_t i = 0; i < vorschlaege.size(); ++i)
        neu.insert(vorschlaege[i].meldung.text, {i, vorschlaege[i].Text()});
    if (neu == zVorschlaege)
        return;
    const bool andereVerweise = VerweiseFuer(zGezeigt, zVorschlaege) != VerweiseFuer(zGezeigt, neu);
    zVorschlaege = std::move(neu);
    if (!gezeigt(*this) || !andereVerweise)
        return;
    // The session withdraws its suggestions at the start of every edit and reports the edit's
    // messages right after: they come without the old links, in one rewrite instead of two.
    if (zVorschlaege.isEmpty()) {
        zVerweiseVeraltet = true;
        return;
    }
    Neuschreiben();
}

void Prueftextfeld::Neuschreiben() {
    const int oben = verticalScrollBar()->value();
    Schreiben(zGezeigt);
    verticalScrollBar()->setValue(oben);
}

QStringList Prueftextfeld::VerweiseFuer(const std::vector<Pruefmeldung>& meldungen,
                                        const Vorschlagsliste& vorschlaege) {
    QStringList verweise;
    for (const Pruefmeldung& m : meldungen)
        verweise << vorschlaege.value(m.text).second;
    return verweise;
}

void Prueftextfeld::VorschlagAnzeigen(QTextCursor& c, const QString& meldung) const {
    const auto v = zVorschlaege.constFind(meldung);
    if (v == zVorschlaege.cend())
        return;
    QTextCharFormat link = schrift(Meldungsgroesse, Vorschlagsfarbe);
    link.setAnchor(true);
    link.setAnchorHref(Vorschlagsschema + u":"_s + QString::number(v->first));
    link.setFontUnderline(true);
    c.insertText(halbjahreZusammenhalten(u"Vorschlag: "_s + v->second), link);
    c.insertBlock(QTextBlockFormat(), schrift(Meldungsgroesse));
}

std::vector<Prueftextfeld::Verweisstelle> Prueftextfeld::Verweise() const {
    std::vector<Verweisstelle> verweise;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto teil = b.begin(); !teil.atEnd(); ++teil) {
            const QTextFragment f = teil.fragment();
            if (!f.charFormat().isAnchor())
                continue;
            const QUrl ziel(f.charFormat().anchorHref());
            // A link may be made of several fragments, such as around a word joiner.
            if (!verweise.empty() && verweise.back().ende == f.position() && verweise.back().ziel == ziel)
                verweise.back().ende = f.position() + f.length();
            else
                verweise.push_back({f.position(), f.position() + f.length(), ziel});
        }
    return verweise;
}

int Prueftextfeld::MarkierterVerweis() const {
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return -1;
    const std::vector<Verweisstelle> verweise = Verweise();
    for (std::size_t i = 0; i < verweise.size(); ++i)
        if (c.selectionStart() == verweise[i].anfang && c.selectionEnd() == verweise[i].ende)
            return static_cast<int>(i);
    return -1;
}

void Prueftextfeld::VerweisFolgen(int index) {
    const std::vector<Verweisstelle> verweise = Verweise();
    if (index >= 0 && static_cast<std::size_t>(index) < verweise.size())
        emit anchorClicked(verweise[index].ziel);
}

bool Prueftextfeld::focusNextPrevChild(bool next) {
    const bool bleibt = QTextBrowser::focusNextPrevChild(next);
    // Tab went on to a link: a screen reader hears that link now has the keyboard.
    if (bleibt && hasFocus())
        PrueftextfeldZugang::VerweisFokusMelden(*this, MarkierterVerweis());
    return bleibt;
}

void Prueftextfeld::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    update();
}

void Prueftextfeld::focusOutEvent(QFocusEvent* event) {
    QTextBrowser::focusOutEvent(event);
    update();
}

bool Prueftextfeld::event(QEvent* event) {
    const bool behandelt = QTextBrowser::event(event);
    if (event->type() == QEvent::Paint)
        RahmenMalen();
    return behandelt;
}

void Prueftextfeld::RahmenMalen() {
    QPainter g(this);
    if (hasFocus()) {
        const int halb = Fokusrahmen::Staerke / 2;
        g.setPen(QPen(QColor::fromRgb(Fokusrahmen::Farbe), Fokusrahmen::Staerke));
        g.drawRect(rect().adjusted(halb, halb, -halb, -halb));
    } else {
        g.setPen(Rahmenfarbe);
        g.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
