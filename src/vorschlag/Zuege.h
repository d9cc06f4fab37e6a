#pragma once

#include "vorschlag/Vorschlag.h"

#include <vector>

class Schueler;

// Every step the student could take on the career as it is, each as one Zug:
// - on a subject of the career, for each half-year the course on or off and its exam mark on or
//   off, where the catalogue and the version allow it; the same for runs of such half-years (a
//   subject taken on, dropped from a half-year on, written in a whole phase), and a run of courses
//   taken together with their exams;
// - each subject marking the Abitur page offers, and the removal of every marking the subject
//   carries, also one the page would no longer offer; a hand-set marking moved to another subject;
// - a subject replaced by a related one (of the smallest subject group it shares) in the same
//   half-years with the same exams and markings;
// - each subject of the version the career lacks, as the palette brings it, and in runs from its
//   first half-year on, with or without exams, or for one or two half-years of the qualification
//   phase.
// The search judges them through the rules; nothing here knows what the rules demand. In the
// career's subject order, the subjects the career lacks last. The steps come without their text:
// most of them are tried and dropped; ZugtexteSetzen words those that are kept.

enum class NeueFaecher { MitLaeufen, NurGanz };
std::vector<Zug> MoeglicheZuege(const Schueler& schueler, NeueFaecher neue = NeueFaecher::MitLaeufen);

// The steps of one subject the career lacks, runs and all, as MoeglicheZuege has them: for a search
// that looks at each such subject as the palette brings it first (NeueFaecher::NurGanz) and at the
// runs of the promising ones only.
std::vector<Zug> ZuegeFuerNeuesFach(const Schueler& schueler, const QString& kuerzel);

// Words each step, as it reads on the career that the steps before it have made out of `basis`.
void ZugtexteSetzen(const Schueler& basis, std::vector<Zug>& zuege);
