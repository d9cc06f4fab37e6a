#pragma once

#include "vorschlag/Vorschlag.h"

#include <vector>

class Schueler;

// What turns one career into the other, in the changes of the grids: subjects that come new
// (Waehlen, then the half-years the palette gives them but the other career lacks as Abwaehlen),
// courses taken or dropped, exam marks set or taken away, subject markings set or removed. Course
// markings that follow from a subject marking (an advanced course, an Abitur subject) are not
// listed of their own. A subject that goes away is listed with every course it had. In the order
// of `nachher`'s subjects, those that went away last.
std::vector<Einzelaenderung> Unterschied(const Schueler& vorher, const Schueler& nachher);
