#pragma once

#include "vorschlag/Vorschlag.h"

#include <vector>

class Schueler;

// Every single step the student could take on the career as it is: each course on or off where
// the catalogue allows it, each exam mark on or off where the version allows it, a subject taken
// from an empty half-year on to the end of its phase, each hand-set subject marking the Abitur page
// offers, and each subject of the version the career lacks. In the career's subject order, the
// palette's subjects last.
std::vector<Zug> MoeglicheZuege(const Schueler& schueler);
