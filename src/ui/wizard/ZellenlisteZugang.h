#pragma once

class Zellenliste;

// How a screen reader sees a painted list: a table whose cells are the list's cells, named by the
// list, with the cell cursor as the focused cell and a click as each cell's action.
namespace ZellenlisteZugang {

// Teaches the accessibility layer about painted lists; every list calls it, the first call counts.
void Einrichten();
// Tells a screen reader that the cell cursor of the focused list moved.
void FokusMelden(Zellenliste& liste);

} // namespace ZellenlisteZugang
