#pragma once

#include "marking/Lochmuster.h"

#include <string>
#include <vector>

namespace lochfixture {

// One text per row, one character per half-year from 1 on: "1" is a hole.
inline Lochmuster muster(const std::vector<std::string>& zeilen, int halbjahrMax = 6) {
    Lochmuster p(static_cast<int>(zeilen.size()) - 1, halbjahrMax);
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i)
        for (int j = 0; j < static_cast<int>(zeilen[i].size()); ++j)
            if (zeilen[i][j] == '1')
                p.NeuesLoch(i, j + 1);
    return p;
}

} // namespace lochfixture
