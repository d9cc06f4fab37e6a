#pragma once

#include <QDate>
#include <QString>
#include <vector>

struct Blockungsausgang;

// The blocking as a section of the year-group report, half-year after half-year: the rails as
// columns, each course a block with its size; courses outside the school's sizes and courses with a
// collision marked; then the students with a collision and their courses in the same rail, and in a
// half-year carried over from the one before, the students who change course. Every text from a
// file is escaped.
QString Blockungsseite(const std::vector<Blockungsausgang>& halbjahre);

// The style rules the section needs, for the report's style sheet.
extern const QString BlockungsStil;

// The section alone as a page of its own that opens offline in any browser.
QString Blockungsdokument(const std::vector<Blockungsausgang>& halbjahre, QDate datum);
