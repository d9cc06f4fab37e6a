#pragma once

#include <QString>
#include <vector>

class BinaryReader;
class BinaryWriter;

// A numbered marking list as the regulation version stores it: elements that all assign the
// marking `mark`, each a text of the rule language (an optional condition and course grids). The
// rules layer decodes the texts (MarkElement), the marking layer searches with them.
class MarkListe {
public:
    MarkListe(int id, int markierung, const QString& bezeichnung);
    explicit MarkListe(BinaryReader& in);
    void Speichern(BinaryWriter& out) const;

    void MarkElementEinfuegen(const QString& text) { zElemente.push_back({text, -1}); }
    int MarkElementMax() const { return static_cast<int>(zElemente.size()) - 1; }
    const QString& MarkElementText(int i) const { return zElemente.at(i).text; }
    // Where the element's text begins in the file it was read from; -1 for one made in memory.
    qint64 MarkElementStelle(int i) const { return zElemente.at(i).stelle; }

    int ID = 0;
    int mark = 0;
    QString Bezeichnung;

private:
    struct Element {
        QString text;
        qint64 stelle;
    };
    std::vector<Element> zElemente;
};
