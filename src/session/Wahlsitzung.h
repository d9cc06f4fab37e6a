#pragma once

#include "config/Einstellungen.h"
#include "core/Menge.h"
#include "output/Wahlsicherung.h"
#include "rules/Panels.h"
#include "session/Bearbeitung.h"
#include "session/Wahlstand.h"
#include "vorschlag/Vervollstaendigung.h"
#include "vorschlag/Vorschlagssuche.h"

#include <QObject>
#include <memory>
#include <optional>

class APOGost;
class QTimer;
class QUndoStack;
class Schueler;

// The one owner of the choice being edited. Every edit a page makes goes through here: it is
// applied with the engine's operations, recorded for undo and redo, and announced with what it
// changed, followed by the fresh messages of all four panels and the hours. A rule that fails
// during an edit stops it: the choice stays as it was and the student is told the rule's own text.
// The session can also try an edit on a copy of the choice and tell what the panels would say,
// and after every edit it looks for ways out of the error messages, in small portions while the
// student is idle, so that a click never waits for it.
class Wahlsitzung final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Wahlsitzung)

public:
    // The search for suggestions gives up on a state of the choice after this many tries or this
    // much computing time.
    static constexpr Suchgrenzen Vorschlagsgrenzen{1500, 1000};

    // Edits the student in place. `einstellungen`: the configuration the student came from, whose
    // confirmation of the languages the session starts with and saving writes back. Throws
    // Konfigurationsfehler when the student's version is missing or its rules cannot work for the
    // student as loaded.
    Wahlsitzung(Schueler& schueler, Einstellungen einstellungen, QObject* parent = nullptr);
    ~Wahlsitzung() override;

    const Schueler& DerSchueler() const { return zSchueler; }
    const Einstellungen& EinstellungenZeigen() const { return zEinstellungen; }
    const APOGost& Version() const { return zPanels.Version(); }
    // The subjects of upper secondary school that the student's version allows.
    const Menge& AlleFaecher() const { return zAlleFaecher; }
    bool SprachenBestaetigt() const { return zSprachenBestaetigt; }
    // Changes not yet saved.
    bool Ungesichert() const;
    const Panelpruefer& Panels() const { return zPanels; }
    // What the panels show for the choice as it is now.
    const Bewertung& AktuelleBewertung() const { return zBewertung; }

    // Applies an edit, records it and tells the views. False when a rule fault stopped it.
    bool Ausfuehren(const Bearbeitung& bearbeitung);
    // What the panels would show after the edit, worked out on a copy of the choice; the choice
    // itself, its history and the views notice nothing. Throws Konfigurationsfehler.
    Bewertung WasWaere(const Bearbeitung& bearbeitung) const;
    // The same for one panel alone, at a quarter of the cost or less.
    std::vector<Pruefmeldung> WasWaere(const Bearbeitung& bearbeitung, Panel panel) const;

    // The pages' edits; see Bearbeitungen.
    void KursKlicken(const QString& kuerzel, int halbjahr, bool klausurmodus);
    void KlausurenSetzen(const QString& kuerzel, bool angehakt);
    void FachmarkierungWaehlen(const QString& kuerzel, const QString& bezeichnung);
    void FaecherUebernehmen(const Menge& quelle, const Menge& auswahl);
    void SpracheAnfuegen(const QString& kuerzel);
    void SpracheVonSetzen(int sprache, int klasse);
    void SpracheBisSetzen(int sprache, int klasse);
    void SpracheLoeschen(int sprache);
    void SprachenBestaetigen(bool bestaetigt, bool zuruecknehmen);
    void NameSetzen(const QString& name);
    void VornameSetzen(const QString& vorname);

    // What the search found for the choice as it is now: at most one suggestion per error
    // message. Empty from every edit until the search of the new state is through.
    const std::vector<Vorschlag>& Vorschlaege() const { return zVorschlaege; }
    // A search for the choice as it is now is waiting for its turn or under way.
    bool SuchtVorschlaege() const;
    // Carries out suggestion `nummer` of Vorschlaege() as one edit; a number the list no longer
    // has does nothing.
    void VorschlagAnnehmen(std::size_t nummer);

    // "Laufbahn vervollständigen": looks for a valid career that keeps everything chosen, in
    // portions between the student's events; VervollstaendigungGefunden brings it as a preview,
    // which the student takes as one edit or drops. Any edit drops a preview or a search.
    static constexpr Suchgrenzen Vervollstaendigungsgrenzen{6000, 10000, 400000};
    void VervollstaendigungSuchen();
    bool SuchtVervollstaendigung() const;
    const std::optional<Vervollstaendigung>& Vervollstaendigungsvorschau() const { return zVorschau; }
    void VervollstaendigungUebernehmen();
    void VervollstaendigungVerwerfen();

    // A group of edits that ends as one undo step, or not at all: the subject palette, whose
    // "Abbrechen" takes back every click made in it. Undo and redo wait until it ends.
    void SammlungBeginnen(const QString& name);
    void SammlungAbschliessen();
    void SammlungVerwerfen();

    QUndoStack& Verlauf() { return *zVerlauf; }
    void Rueckgaengig();
    void Wiederholen();

    // Saving leaves the history as it is: a saved edit can still be taken back.
    Zwischenergebnis KonfigurationSichern();
    Schreibergebnis WahlDateiSichern(const QString& pfad);

signals:
    // After every edit, undo and redo that changed the choice.
    void Geaendert(const Aenderung& aenderung);
    // After every edit, undo and redo: what the panels show now.
    void Bewertet(const Bewertung& bewertung);
    // Something the student must be told: why an edit was refused or stopped.
    void Mitteilung(const QString& text);
    // The suggestions changed: found for the state after an edit, or gone with the edit.
    void Vorgeschlagen(const std::vector<Vorschlag>& vorschlaege);
    // The completion: how far it has come (0 to 1), what it found, and that its preview is gone
    // (taken, dropped, or outdated by an edit).
    void VervollstaendigungFortschritt(double anteil);
    void VervollstaendigungGefunden(const Vervollstaendigung& vervollstaendigung);
    void VervollstaendigungVorbei();

private:
    friend class Bearbeitungsschritt;

    struct Sammlung {
        QString name;
        Wahlstand vorher;
        bool warUngesichert;
    };

    Wahl Jetzt() { return {zSchueler, zSprachenBestaetigt}; }
    // A copy of the choice with the edit applied, its hours counted.
    std::unique_ptr<Schueler> Probieren(const Bearbeitung& bearbeitung) const;
    // Puts a recorded state back, for undo and redo.
    void Zurueckholen(const Wahlstand& stand, const Aenderung& aenderung);
    // Evaluates the choice as it is now; a rule fault is told and the last results stay.
    void NeuBewerten();
    void Melden(const Aenderung& aenderung);
    // Drops the suggestions of the last state and starts looking for those of the state now.
    void SucheNeuStarten();
    void WeiterSuchen();
    void WeiterVervollstaendigen();
    // What the search for suggestions and the completion judge a changed copy with.
    Pruefer PanelPruefer() const;

    Schueler& zSchueler;
    const Einstellungen zEinstellungen;
    bool zSprachenBestaetigt;
    Panelpruefer zPanels;
    Menge zAlleFaecher;
    Bewertung zBewertung;
    QUndoStack* zVerlauf;
    std::optional<Sammlung> zSammlung;
    std::unique_ptr<Vorschlagssuche> zSuche;
    QTimer* zSuchtakt;
    std::vector<Vorschlag> zVorschlaege;
    std::unique_ptr<Vervollstaendigungssuche> zVervollstaendigung;
    QTimer* zVervollstaendigungstakt;
    std::optional<Vervollstaendigung> zVorschau;
};
