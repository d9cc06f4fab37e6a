#pragma once

#include <QString>
#include <algorithm>
#include <vector>

// Small helpers shared by the record lists.

// Subject abbreviations, names and keywords compare without regard to letter case. Folding the
// case keeps the length, so texts of different lengths differ; two ASCII characters are equal
// exactly when their small letters are, which settles most pairs at their first character.
inline bool GleichOhneGross(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    if (!a.isEmpty()) {
        const auto klein = [](char16_t c) {
            return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
        };
        const char16_t x = a.front().unicode();
        const char16_t y = b.front().unicode();
        if (x < 128 && y < 128 && klein(x) != klein(y))
            return false;
    }
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Takes the element at `von` out of the list and inserts it at `nach` of the shortened list.
template <typename T> void Verschieben(std::vector<T>& liste, int von, int nach) {
    T element = std::move(liste.at(von));
    liste.erase(liste.begin() + von);
    liste.insert(liste.begin() + std::clamp<int>(nach, 0, static_cast<int>(liste.size())),
                 std::move(element));
}
