#pragma once

#include "marking/MarkElement.h"

#include <QString>
#include <memory>
#include <vector>

class APOGost;
class BinaryReader;
class BinaryWriter;

// A numbered list of marking elements that all assign the marking `mark`.
class MarkListe {
public:
    MarkListe(const APOGost& version, int id, int markierung, const QString& bezeichnung);
    MarkListe(const APOGost& version, BinaryReader& in);
    std::unique_ptr<MarkListe> Clone() const;
    void Speichern(BinaryWriter& out) const;

    void MarkElementEinfuegen(std::unique_ptr<MarkElement> e) { zMarkElement.push_back(std::move(e)); }
    const MarkElement* MarkElementZeigen(int i) const { return zMarkElement.at(i).get(); }
    MarkElement* MarkElementZeigen(int i) { return zMarkElement.at(i).get(); }
    int MarkElementMax() const { return static_cast<int>(zMarkElement.size()) - 1; }
    void MarkElementVerschieben(int von, int nach);
    void MarkElementLoeschen(int i) { zMarkElement.erase(zMarkElement.begin() + i); }

    int ID = 0;
    int mark = 0;
    QString Bezeichnung;

private:
    const APOGost* zAPO;
    std::vector<std::unique_ptr<MarkElement>> zMarkElement;
};
