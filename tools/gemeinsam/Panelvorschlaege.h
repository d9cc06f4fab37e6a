#pragma once

#include "vorschlag/Vorschlag.h"

#include <vector>

class Panelpruefer;
class Schueler;

// The suggestion search judged by the wizard's four panels, bounded by its tries alone so that the
// answer does not depend on the machine: what `check --vorschlaege`, the year group's report and
// the letters to the students offer. `meldungen`: the messages of the four panels now.
std::vector<Vorschlag> PanelVorschlaege(const Schueler& schueler, const Panelpruefer& pruefer,
                                        const std::vector<Pruefmeldung>& meldungen);
