/*
 * Keeps one student's choice under edit and owns its undo history. Each edit runs on the live
 * student, is evaluated by the panels, and is pushed onto the undo stack as a before and after
 * pair, unless a collection is open. After every edit, collection drop, undo or redo, Melden drops
 * the completion, restarts the suggestion search and emits the change and the evaluation. Two
 * single-shot timers run the suggestion search and the completion in time slices; each timeout
 * re-arms its own timer with zero delay until its search reports done. A rule fault during an edit
 * restores the before state and the change flag, while one during re-evaluation keeps the last
 * results.
 */
#include "session/Wahlsitzung.h"

#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "session/Bearbeitungen.h"
#include "session/Bearbeitungsschritt.h"
#include "student/Schueler.h"
#include "vorschlag/Vorschlagssuche.h"

#include <QTimer>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each step keeps two copies of the choice; this many steps back are a long afternoon of work.
constexpr int Verlaufslaenge = 200;

// The search for suggestions runs in portions this long between the student's events. Its first
// portion waits for a pause of the student: the panels are painted first, and a quick run of
// clicks does not search for states already gone.
constexpr qint64 SuchportionMs = 8;
// Every edit restarts the timer with this delay, because QTimer::start restarts a running timer.
// Five clicks 20 ms apart therefore start one search, 50 ms after the last click.
constexpr int SuchpauseMs = 50;
// The completion is asked for: it goes in larger portions, the window shows its progress.
constexpr qint64 VervollstaendigungsportionMs = 30;

} // namespace

// zAlleFaecher is initialised from Version(), which reads zPanels, so zPanels must stay declared
// before zAlleFaecher in the header.
Wahlsitzung::Wahlsitzung(Schueler& schueler, Einstellungen einstellungen, QObject* parent)
    : QObject(parent), zSchueler(schueler), zEinstellungen(std::move(einstellungen)),
      zSprachenBestaetigt(zEinstellungen.sprachenKorrekt), zPanels(VersionVon(schueler)),
      zAlleFaecher(Version().ErlaubteFaecherOberstufe()), zVerlauf(new QUndoStack(this)),
      zSuchtakt(new QTimer(this)), zVervollstaendigungstakt(new QTimer(this)) {
    zVerlauf->setUndoLimit(Verlaufslaenge);
    // The first evaluation must come before the search starts, because WeiterSuchen builds its
    // search from the messages in zBewertung.
    zBewertung = zPanels.Bewerten(zSchueler);
    zSuchtakt->setSingleShot(true);
    connect(zSuchtakt, &QTimer::timeout, this, &Wahlsitzung::WeiterSuchen);
    zVervollstaendigungstakt->setSingleShot(true);
    connect(zVervollstaendigungstakt, &QTimer::timeout, this, &Wahlsitzung::WeiterVervollstaendigen);
    SucheNeuStarten();
}

Wahlsitzung::~Wahlsitzung() = default;

bool Wahlsitzung::Ungesichert() const {
    return zSchueler.istGeaendert;
}

// The before-snapshot and the change flag are taken first, so any failure below can put the choice
// back exactly as it was.
bool Wahlsitzung::Ausfuehren(const Bearbeitung& bearbeitung) {
    const bool warUngesichert = zSchueler.istGeaendert;
    Wahlstand vorher(Jetzt());
    const auto zuruecknehmen = [&] {
        vorher.Einsetzen(Jetzt());
        zSchueler.istGeaendert = warUngesichert;
        // The failed evaluation may have counted the hours of the edited choice.
        zSchueler.ErmittleStundenStatistik();
    };
    QString absage;
    Bewertung neu;
    try {
        // A non-empty text is a refusal to show the student. The edit still goes on, and the text
        // is emitted only after the new results are stored.
        absage = bearbeitung.anwenden(Jetzt());
        neu = zPanels.Bewerten(zSchueler);
    } catch (const Konfigurationsfehler& e) {
        zuruecknehmen();
        emit Mitteilung(u"Die Änderung wurde nicht übernommen, weil eine Regel der Konfigurationsdatei nicht "
                        u"ausgewertet werden kann:\n"_s +
                        e.meldung());
        return false;
    } catch (...) {
        zuruecknehmen();
        throw;
    }
    Wahlstand nachher(Jetzt());
    const Aenderung aenderung = Aenderung::Zwischen(vorher, nachher);
    // No step is recorded when nothing changed. During a collection none is recorded either,
    // because SammlungAbschliessen pushes one step for the whole group.
    if (aenderung.Irgendwas() && !zSammlung)
        zVerlauf->push(new Bearbeitungsschritt(*this, bearbeitung.name, bearbeitung.art, std::move(vorher),
                                               std::move(nachher)));
    zBewertung = std::move(neu);
    if (!absage.isEmpty())
        emit Mitteilung(absage);
    // This is called even when nothing changed, so Bewertet is still emitted and the search
    // restarted.
    Melden(aenderung);
    return true;
}

Bewertung Wahlsitzung::WasWaere(const Bearbeitung& bearbeitung) const {
    return zPanels.Bewerten(*Probieren(bearbeitung));
}

std::vector<Pruefmeldung> Wahlsitzung::WasWaere(const Bearbeitung& bearbeitung, Panel panel) const {
    return zPanels.Pruefen(*Probieren(bearbeitung), panel);
}

// The confirmation flag is copied into a local, so the edit on the copy cannot change the
// session's own flag. The refusal text returned by anwenden is dropped, and exceptions reach the
// caller.
std::unique_ptr<Schueler> Wahlsitzung::Probieren(const Bearbeitung& bearbeitung) const {
    std::unique_ptr<Schueler> kopie = zSchueler.Kopie();
    bool bestaetigt = zSprachenBestaetigt;
    bearbeitung.anwenden(Wahl{*kopie, bestaetigt});
    // The checks read the hours, as they do after a real edit.
    kopie->ErmittleStundenStatistik();
    return kopie;
}

void Wahlsitzung::KursKlicken(const QString& kuerzel, int halbjahr, bool klausurmodus) {
    Ausfuehren(Bearbeitungen::Kursklick(zSchueler, kuerzel, halbjahr, klausurmodus));
}

void Wahlsitzung::KlausurenSetzen(const QString& kuerzel, bool angehakt) {
    Ausfuehren(Bearbeitungen::Klausuren(zSchueler, kuerzel, angehakt));
}

void Wahlsitzung::FachmarkierungWaehlen(const QString& kuerzel, const QString& bezeichnung) {
    Ausfuehren(Bearbeitungen::Fachmarkierung(zSchueler, kuerzel, bezeichnung));
}

void Wahlsitzung::FaecherUebernehmen(const Menge& quelle, const Menge& auswahl) {
    Ausfuehren(Bearbeitungen::FaecherUebernehmen(zSchueler, quelle, auswahl));
}

void Wahlsitzung::SpracheAnfuegen(const QString& kuerzel) {
    Ausfuehren(Bearbeitungen::SpracheAnfuegen(zSchueler, kuerzel));
}

void Wahlsitzung::SpracheVonSetzen(int sprache, int klasse) {
    Ausfuehren(Bearbeitungen::SpracheVon(zSchueler, sprache, klasse));
}

void Wahlsitzung::SpracheBisSetzen(int sprache, int klasse) {
    Ausfuehren(Bearbeitungen::SpracheBis(zSchueler, sprache, klasse));
}

void Wahlsitzung::SpracheLoeschen(int sprache) {
    Ausfuehren(Bearbeitungen::SpracheLoeschen(zSchueler, sprache));
}

void Wahlsitzung::SprachenBestaetigen(bool bestaetigt, bool zuruecknehmen) {
    Ausfuehren(Bearbeitungen::SprachenBestaetigen(bestaetigt, zuruecknehmen));
}

void Wahlsitzung::NameSetzen(const QString& name) {
    Ausfuehren(Bearbeitungen::Name(name));
}

void Wahlsitzung::VornameSetzen(const QString& vorname) {
    Ausfuehren(Bearbeitungen::Vorname(vorname));
}

bool Wahlsitzung::SuchtVorschlaege() const {
    return zSuchtakt->isActive();
}

void Wahlsitzung::VorschlagAnnehmen(std::size_t nummer) {
    // The list is cleared on every edit, so a number taken from an older list is simply out of
    // range.
    if (nummer < zVorschlaege.size())
        Ausfuehren(Bearbeitungen::VorschlagAnnehmen(zVorschlaege[nummer]));
}

void Wahlsitzung::SammlungBeginnen(const QString& name) {
    // A second call while a collection is open is ignored; the first name and before-state stay.
    if (!zSammlung)
        zSammlung.emplace(Sammlung{name, Wahlstand(Jetzt()), zSchueler.istGeaendert});
}

void Wahlsitzung::SammlungAbschliessen() {
    if (!zSammlung)
        return;
    // The collection is closed before the step is pushed, so the session no longer counts as
    // collecting when the push runs.
    Sammlung sammlung = std::move(*zSammlung);
    zSammlung.reset();
    Wahlstand nachher(Jetzt());
    if (Aenderung::Zwischen(sammlung.vorher, nachher).Irgendwas())
        zVerlauf->push(new Bearbeitungsschritt(*this, sammlung.name, Bearbeitung::Einzeln,
                                               std::move(sammlung.vorher), std::move(nachher)));
}

void Wahlsitzung::SammlungVerwerfen() {
    if (!zSammlung)
        return;
    Sammlung sammlung = std::move(*zSammlung);
    zSammlung.reset();
    // The change runs from now back to the saved state, the direction the restore goes, so views
    // redraw what the revert alters.
    const Aenderung aenderung = Aenderung::Zwischen(Wahlstand(Jetzt()), sammlung.vorher);
    sammlung.vorher.Einsetzen(Jetzt());
    zSchueler.istGeaendert = sammlung.warUngesichert;
    // If the clicks added up to nothing, the current evaluation already fits the restored state
    // and no signal is needed.
    if (!aenderung.Irgendwas())
        return;
    NeuBewerten();
    Melden(aenderung);
}

void Wahlsitzung::Rueckgaengig() {
    // While a collection is open, undo and redo do nothing; otherwise SammlungVerwerfen would
    // overwrite the state they put back with the collection's before-state.
    if (!zSammlung)
        zVerlauf->undo();
}

void Wahlsitzung::Wiederholen() {
    if (!zSammlung)
        zVerlauf->redo();
}

Zwischenstand Wahlsitzung::KonfigurationSichern() {
    return ::KonfigurationSichern(zEinstellungen, zSchueler, zSprachenBestaetigt);
}

bool Wahlsitzung::WahlDateiSichern(const QString& pfad) {
    return ::WahlDateiSichern(pfad, zSchueler, zSprachenBestaetigt);
}

// Unlike Ausfuehren, nothing can be refused here: the state is put back in any case, and a rule
// fault only leaves the last messages standing.
void Wahlsitzung::Zurueckholen(const Wahlstand& stand, const Aenderung& aenderung) {
    stand.Einsetzen(Jetzt());
    zSchueler.Geaendert();
    NeuBewerten();
    Melden(aenderung);
}

void Wahlsitzung::NeuBewerten() {
    try {
        zBewertung = zPanels.Bewerten(zSchueler);
    } catch (const Konfigurationsfehler& e) {
        // The hours are recounted, so the hour statistics match the restored choice even though
        // the messages are stale.
        zSchueler.ErmittleStundenStatistik();
        emit Mitteilung(
            u"Die Meldungen können nicht aktualisiert werden, weil eine Regel der Konfigurationsdatei "
            u"nicht ausgewertet werden kann:\n"_s +
            e.meldung());
    }
}

void Wahlsitzung::Melden(const Aenderung& aenderung) {
    // The completion is dropped and the suggestions cleared before the signals go out, so a
    // listener reading Vorschlaege() during Geaendert sees an empty list.
    VervollstaendigungVerwerfen();
    SucheNeuStarten();
    if (aenderung.Irgendwas())
        emit Geaendert(aenderung);
    emit Bewertet(zBewertung);
}

void Wahlsitzung::SucheNeuStarten() {
    // An unfinished search loses its progress; the next timeout builds a fresh one for the current
    // state.
    zSuche.reset();
    // The signal goes out only when a non-empty list was cleared, so views are not told about an
    // empty list twice.
    if (!zVorschlaege.empty()) {
        zVorschlaege.clear();
        emit Vorgeschlagen(zVorschlaege);
    }
    zSuchtakt->start(SuchpauseMs);
}

Pruefer Wahlsitzung::PanelPruefer() const {
    // The checker captures this. The searches that hold it are owned by the session, so the
    // pointer stays valid while they run.
    return [this](Schueler& kopie) { return zPanels.AlleMeldungen(kopie); };
}

// The search starts with the first portion, off the path of the edit that asked for it.
void Wahlsitzung::WeiterSuchen() {
    // The search is built lazily on the first timeout, from the messages zBewertung holds at that
    // moment.
    if (!zSuche)
        zSuche = std::make_unique<Vorschlagssuche>(zSchueler, zBewertung.AlleMeldungen(), PanelPruefer(),
                                                   Wahlsitzung::Vorschlagsgrenzen);
    try {
        // Weiter returns false while unfinished. Re-arming with zero delay lets pending events run
        // between portions, and SuchtVorschlaege stays true until the last portion.
        if (!zSuche->Weiter(SuchportionMs)) {
            zSuchtakt->start(0);
            return;
        }
    } catch (const Konfigurationsfehler&) {
        // The edit that reaches the faulty rule tells the student; a suggestion never will.
        zSuche.reset();
        return;
    }
    zVorschlaege = zSuche->Ergebnis();
    zSuche.reset();
    // An empty result needs no signal, because SucheNeuStarten already cleared and announced the
    // list.
    if (!zVorschlaege.empty())
        emit Vorgeschlagen(zVorschlaege);
}

void Wahlsitzung::VervollstaendigungSuchen() {
    // Any earlier completion or preview is dropped first, emitting VervollstaendigungVorbei if one
    // existed.
    VervollstaendigungVerwerfen();
    zVervollstaendigung =
        std::make_unique<Vervollstaendigungssuche>(zSchueler, PanelPruefer(), Vervollstaendigungsgrenzen);
    // Progress 0 lets the view show its bar before the first portion has run.
    emit VervollstaendigungFortschritt(0.0);
    zVervollstaendigungstakt->start(0);
}

bool Wahlsitzung::SuchtVervollstaendigung() const {
    return zVervollstaendigung != nullptr;
}

void Wahlsitzung::WeiterVervollstaendigen() {
    if (!zVervollstaendigung)
        return;
    try {
        if (!zVervollstaendigung->Weiter(VervollstaendigungsportionMs)) {
            emit VervollstaendigungFortschritt(zVervollstaendigung->Fortschritt());
            zVervollstaendigungstakt->start(0);
            return;
        }
    } catch (const Konfigurationsfehler& e) {
        zVervollstaendigung.reset();
        emit VervollstaendigungVorbei();
        emit Mitteilung(
            u"Die Laufbahn kann nicht vervollständigt werden, weil eine Regel der Konfigurationsdatei "
            u"nicht ausgewertet werden kann:\n"_s +
            e.meldung());
        return;
    }
    // The result is kept only as a preview; the choice changes only through
    // VervollstaendigungUebernehmen.
    zVorschau = zVervollstaendigung->Ergebnis();
    zVervollstaendigung.reset();
    emit VervollstaendigungFortschritt(1.0);
    emit VervollstaendigungGefunden(*zVorschau);
}

void Wahlsitzung::VervollstaendigungUebernehmen() {
    if (!zVorschau)
        return;
    // The preview is taken out before the edit. Otherwise the VervollstaendigungVerwerfen call
    // inside Ausfuehren would emit VervollstaendigungVorbei a second time.
    const Vervollstaendigung v = std::move(*zVorschau);
    zVorschau.reset();
    emit VervollstaendigungVorbei();
    Ausfuehren(Bearbeitungen::VervollstaendigungUebernehmen(v));
}

void Wahlsitzung::VervollstaendigungVerwerfen() {
    // The timer is stopped even when nothing is pending, so a queued slice cannot revive dropped
    // work.
    zVervollstaendigungstakt->stop();
    if (!zVervollstaendigung && !zVorschau)
        return;
    zVervollstaendigung.reset();
    zVorschau.reset();
    emit VervollstaendigungVorbei();
}
