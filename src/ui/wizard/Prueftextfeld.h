#pragma once

#include "rules/Aktualisieren.h"

#include <QHash>
#include <QStringList>
#include <QTextBrowser>
#include <utility>
#include <vector>

class Wahlsitzung;
enum class Panel;
struct Vorschlag;

// The check panel of a page: the messages of the regulation's checks for the current choice,
// warnings in dark green, errors in dark red, with a narrow gap between them; below a message the
// session found a way out of, that suggestion as a link. Read-only; Tab goes from link to link,
// Return follows one, and a frame shows while the panel has the keyboard.
//
// Every new text replaces the old one in one piece, so a screen reader hears one change, and an
// edit that changes the messages is announced once with what they come to ("2 Fehler, 1 Hinweis").
class Prueftextfeld final : public QTextBrowser {
    Q_OBJECT

public:
    static constexpr QRgb Warnfarbe = 0x007F00;
    static constexpr QRgb Fehlerfarbe = 0xBE0000;
    static constexpr int Meldungsgroesse = 12;
    static constexpr QRgb Vorschlagsfarbe = 0x1A4F9C;

    explicit Prueftextfeld(QWidget* parent);

    // The panel's refresh: the messages in order, each without its first two characters (the
    // bullet and the space before the text) and followed by a gap, scrolled to the top; without
    // any, "Alles in Ordnung." in green. Half-year codes
    // («EF.2») never break.
    void Anzeigen(const std::vector<Pruefmeldung>& meldungen);
    // Shows the messages of one of the session's panels after every edit, and the session's
    // suggestions for them as they come; a click on one has the session carry it out. An edit that
    // leaves the messages as they are leaves the panel as the student scrolled it. A panel whose
    // page is not shown waits until the page is entered.
    void Verfolgen(Wahlsitzung& sitzung, ::Panel panel);
    // Puts the suggestions for the messages shown below them; the panel stays where it was
    // scrolled. `vorschlaege`: the session's list, whose positions the links name.
    void VorschlaegeAnzeigen(const std::vector<Vorschlag>& vorschlaege);

    // What the messages shown come to, as announced.
    const QString& Bilanz() const { return zBilanz; }
    // The links in the text, in order: where each begins and ends, and where it leads.
    struct Verweisstelle {
        int anfang, ende;
        QUrl ziel;
    };
    std::vector<Verweisstelle> Verweise() const;
    // The link the keyboard is on; -1 when there is none.
    int MarkierterVerweis() const;
    // Follows a link as a click or Return would.
    void VerweisFolgen(int index);

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Message text -> position in the session's list and the suggestion's text.
    using Vorschlagsliste = QHash<QString, std::pair<std::size_t, QString>>;

    void Schreiben(const std::vector<Pruefmeldung>& meldungen);
    // The messages shown, written again with the suggestions as they are now.
    void Neuschreiben();
    // The suggestions' texts below `meldungen`, empty where there is none.
    static QStringList VerweiseFuer(const std::vector<Pruefmeldung>& meldungen,
                                    const Vorschlagsliste& vorschlaege);
    void NachOben();
    void Ansagen();
    // The link below a message, if there is a suggestion for it.
    void VorschlagAnzeigen(QTextCursor& c, const QString& meldung) const;
    void RahmenMalen();

    std::vector<Pruefmeldung> zGezeigt;
    QString zBilanz;
    // For every message of the session's panels.
    Vorschlagsliste zVorschlaege;
    // The links shown lead to suggestions the session has withdrawn.
    bool zVerweiseVeraltet = false;
};
