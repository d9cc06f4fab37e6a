#pragma once

#include "rules/Panels.h"

#include <QObject>
#include <utility>
#include <vector>

class QLabel;
class QTabWidget;
class Wahlsitzung;

// The mark beside the title of each tab whose page has a check panel: ✗ in the error colour while
// the panel shows an error, ✓ in green when it shows none (warnings alone are no error). A screen
// reader hears the same with the tab's name: "Laufbahn, 2 Fehler", "Laufbahn, fehlerfrei".
// Follows the session after every edit.
class Reiterzeichen final : public QObject {
    Q_OBJECT

public:
    // `reiter`: the tab of each panel.
    Reiterzeichen(QTabWidget& phasen, const Wahlsitzung& sitzung,
                  const std::vector<std::pair<int, Panel>>& reiter);

    static QString Zeichen(bool fehler);

private:
    struct Reiter {
        int index;
        QLabel* zeichen;
        Panel panel;
    };

    void Zeigen(const Bewertung& bewertung);
    void Benennen(const Reiter& reiter, const std::vector<Pruefmeldung>& meldungen);

    QTabWidget& zPhasen;
    std::vector<Reiter> zReiter;
};
