#include "ui/wizard/Reiterzeichen.h"

#include "session/Wahlsitzung.h"
#include "ui/wizard/Prueftextfeld.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool mitFehler(const std::vector<Pruefmeldung>& meldungen) {
    return std::any_of(meldungen.begin(), meldungen.end(), [](const Pruefmeldung& m) { return !m.warnung; });
}

} // namespace

Reiterzeichen::Reiterzeichen(QTabWidget& phasen, const Wahlsitzung& sitzung,
                             const std::vector<std::pair<int, Panel>>& reiter)
    : QObject(&phasen) {
    for (const auto& [index, panel] : reiter) {
        auto* zeichen = new QLabel(phasen.tabBar());
        zeichen->setTextFormat(Qt::PlainText);
        QFont schrift = phasen.tabBar()->font();
        schrift.setBold(true);
        zeichen->setFont(schrift);
        phasen.tabBar()->setTabButton(index, QTabBar::RightSide, zeichen);
        zZeichen.emplace_back(zeichen, panel);
    }
    Zeigen(sitzung.AktuelleBewertung());
    connect(&sitzung, &Wahlsitzung::Bewertet, this, &Reiterzeichen::Zeigen);
}

QString Reiterzeichen::Zeichen(bool fehler) {
    return fehler ? u"✗"_s : u"✓"_s;
}

void Reiterzeichen::Zeigen(const Bewertung& bewertung) {
    for (const auto& [zeichen, panel] : zZeichen) {
        const bool fehler = mitFehler(bewertung.Meldungen(panel));
        // Most edits leave the mark as it is; a new text or colour would lay out the tabs again.
        if (zeichen->text() == Zeichen(fehler))
            continue;
        zeichen->setText(Zeichen(fehler));
        zeichen->setAccessibleName(fehler ? u"Fehler"_s : u"keine Fehler"_s);
        QPalette p = zeichen->palette();
        p.setColor(QPalette::WindowText,
                   QColor::fromRgb(fehler ? Prueftextfeld::Fehlerfarbe : Prueftextfeld::Warnfarbe));
        zeichen->setPalette(p);
    }
}
