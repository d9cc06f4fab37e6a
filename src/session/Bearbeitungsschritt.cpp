/*
 * Holds the choice before and after one edit. The session restores either state whole and is
 * passed what changed between the two.
 */
#include "session/Bearbeitungsschritt.h"

#include "session/Wahlsitzung.h"

Bearbeitungsschritt::Bearbeitungsschritt(Wahlsitzung& sitzung, const QString& name, int art, Wahlstand vorher,
                                         Wahlstand nachher)
    : QUndoCommand(name), zSitzung(sitzung), zArt(art), zVorher(std::move(vorher)),
      zNachher(std::move(nachher)) {}

void Bearbeitungsschritt::undo() {
    zSitzung.Zurueckholen(zVorher, Aenderung::Zwischen(zNachher, zVorher));
    zAngewandt = false;
}

void Bearbeitungsschritt::redo() {
    // Skips the push-time redo, since the edit was already applied before the step was made.
    if (!zAngewandt)
        zSitzung.Zurueckholen(zNachher, Aenderung::Zwischen(zVorher, zNachher));
    zAngewandt = true;
}

bool Bearbeitungsschritt::mergeWith(const QUndoCommand* spaeterer) {
    const auto* s = dynamic_cast<const Bearbeitungsschritt*>(spaeterer);
    if (!s || s->zArt != zArt)
        return false;
    zNachher = Wahlstand(s->zNachher);
    // After merging, no difference between the start and the latest state marks the step obsolete.
    // Typing a letter and deleting it is an example, and the stack then drops the step.
    setObsolete(!Aenderung::Zwischen(zVorher, zNachher).Irgendwas());
    return true;
}
