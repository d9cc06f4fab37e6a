#pragma once

#include <QString>
#include <functional>

struct Wahl;

// One edit of a choice as a page asks for it: what it does to a choice, the real one or a copy to
// try it on, and its name in the undo menu. It answers with a refusal to tell the student, or with
// nothing.
struct Bearbeitung {
    // Edits of one kind in a row become one undo step, as the keystrokes of a name do.
    enum Art { Einzeln = -1, Name = 1, Vorname = 2 };

    QString name;
    int art = Einzeln;
    std::function<QString(const Wahl&)> anwenden;
};
