#pragma once

#include "session/Wahlstand.h"

#include <QUndoCommand>

class Wahlsitzung;

// One edit on the undo stack: the choice before and after it. Undo and redo put one of the two
// states back whole, so every side effect of the marking rules goes and comes with the edit.
class Bearbeitungsschritt final : public QUndoCommand {
public:
    // The edit is already applied; the first redo, which the stack runs on push, has nothing to do.
    Bearbeitungsschritt(Wahlsitzung& sitzung, const QString& name, int art, Wahlstand vorher,
                        Wahlstand nachher);

    void undo() override;
    void redo() override;
    int id() const override { return zArt; }
    // A later edit of the same kind takes the place of this one's outcome; typed back to where it
    // started, the step goes away.
    bool mergeWith(const QUndoCommand* spaeterer) override;

private:
    Wahlsitzung& zSitzung;
    int zArt;
    Wahlstand zVorher;
    Wahlstand zNachher;
    bool zAngewandt = true;
};
