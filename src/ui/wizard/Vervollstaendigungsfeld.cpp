#include "ui/wizard/Vervollstaendigungsfeld.h"

#include "session/Wahlsitzung.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A search quicker than this shows no progress bar at all.
constexpr int Augenblick = 300;

} // namespace

Vervollstaendigungsfeld::Vervollstaendigungsfeld(QWidget* parent, Wahlsitzung& sitzung)
    : QWidget(parent), zSitzung(sitzung), zKopf(new QLabel(this)), zFortschritt(new QProgressBar(this)),
      zListe(new QTextBrowser(this)), zUebernehmen(new QPushButton(u"Übernehmen"_s, this)),
      zAbbrechen(new QPushButton(u"Abbrechen"_s, this)) {
    setAccessibleName(u"Laufbahn vervollständigen"_s);
    zKopf->setWordWrap(true);
    zKopf->setTextFormat(Qt::PlainText);
    zFortschritt->setRange(0, 100);
    zFortschritt->setAccessibleName(u"Fortschritt der Suche"_s);
    zListe->setAccessibleName(u"Änderungen der Vervollständigung"_s);
    zListe->setOpenLinks(false);
    zUebernehmen->setAccessibleName(u"Vervollständigung übernehmen"_s);
    zAbbrechen->setAccessibleName(u"Vervollständigung abbrechen"_s);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(zAbbrechen);
    knoepfe->addWidget(zUebernehmen);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(zKopf);
    spalte->addWidget(zFortschritt);
    spalte->addWidget(zListe, 1);
    spalte->addLayout(knoepfe);
    hide();

    connect(zUebernehmen, &QPushButton::clicked, &zSitzung, &Wahlsitzung::VervollstaendigungUebernehmen);
    connect(zAbbrechen, &QPushButton::clicked, &zSitzung, &Wahlsitzung::VervollstaendigungVerwerfen);
    connect(&zSitzung, &Wahlsitzung::VervollstaendigungFortschritt, this, [this](double anteil) {
        if (anteil == 0.0)
            Suchen();
        zFortschritt->setValue(static_cast<int>(anteil * 100));
    });
    connect(&zSitzung, &Wahlsitzung::VervollstaendigungGefunden, this, &Vervollstaendigungsfeld::Gefunden);
    connect(&zSitzung, &Wahlsitzung::VervollstaendigungVorbei, this, &QWidget::hide);
}

void Vervollstaendigungsfeld::Suchen() {
    zKopf->setText(u"Die Laufbahn wird vervollständigt …"_s);
    zListe->clear();
    zFortschritt->setValue(0);
    zFortschritt->hide();
    zUebernehmen->setEnabled(false);
    show();
    QTimer::singleShot(Augenblick, zFortschritt, [this] {
        if (zSitzung.SuchtVervollstaendigung())
            zFortschritt->show();
    });
}

void Vervollstaendigungsfeld::Gefunden(const Vervollstaendigung& v) {
    zFortschritt->hide();
    QString kopf;
    if (v.gueltig && v.hindernisse.empty())
        kopf = v.zeilen.isEmpty() ? u"Deine Laufbahn ist schon vollständig."_s
                                  : u"So wird deine Laufbahn gültig, mit allem, was du gewählt hast:"_s;
    else if (v.gueltig)
        kopf = u"Mit allem, was du gewählt hast, wurde keine gültige Laufbahn gefunden. Es geht nicht mit:"_s;
    else
        kopf = u"Es wurde keine gültige Laufbahn gefunden. So bleiben die wenigsten Fehler:"_s;
    zKopf->setText(kopf);
    QStringList zeilen;
    for (const Hindernis& h : v.hindernisse)
        zeilen << u"Nicht möglich: "_s + h.wahl + u" – "_s + h.meldung;
    if (!v.hindernisse.empty() && v.gueltig)
        zeilen << u"Ohne das wird sie so gültig:"_s;
    for (const QString& z : v.zeilen)
        zeilen << u"• "_s + z;
    for (const Pruefmeldung& m : v.restfehler)
        zeilen << u"Bleibt: "_s + m.text.mid(2);
    zListe->setPlainText(zeilen.join(u'\n'));
    zUebernehmen->setEnabled(!v.zeilen.isEmpty());
    show();
}
