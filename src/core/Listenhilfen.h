#pragma once

#include <QString>
#include <algorithm>
#include <vector>

// Small helpers shared by the record lists.

// Subject abbreviations, names and keywords compare without regard to letter case. Folding the
// case keeps the length, so texts of different lengths differ.
inline bool GleichOhneGross(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// Takes the element at `von` out of the list and inserts it at `nach` of the shortened list.
template <typename T> void Verschieben(std::vector<T>& liste, int von, int nach) {
    T element = std::move(liste.at(von));
    liste.erase(liste.begin() + von);
    liste.insert(liste.begin() + std::clamp<int>(nach, 0, static_cast<int>(liste.size())),
                 std::move(element));
}
