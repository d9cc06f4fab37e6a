#pragma once

#include "rules/Auswertung.h"

// One level of bracket nesting while a rule text is read. The readers of one call share the depth,
// so a text of a thousand brackets costs a bounded stack whichever reader it passes through.
class Schachtelungsebene {
public:
    explicit Schachtelungsebene(int& tiefe) : zTiefe(++tiefe) {}
    ~Schachtelungsebene() { --zTiefe; }
    Schachtelungsebene(const Schachtelungsebene&) = delete;
    Schachtelungsebene& operator=(const Schachtelungsebene&) = delete;
    bool zuTief() const { return zTiefe > MaxSchachtelung; }

private:
    int& zTiefe;
};
