#pragma once

#include <optional>

class APOGost;

// Course markings whose meaning the program knows only by the name the regulation's rules give
// them. None when the version has no marking of that name.
std::optional<int> Klausurkurs(const APOGost& apo); // "Klausurkurs": a course with written exams
std::optional<int> Zusatzkurs(const APOGost& apo);  // "Zusatzkurs"
