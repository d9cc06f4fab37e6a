#pragma once

#include <QObject>
#include <array>

class QFrame;
class Seite;

// The three separator lines over a list of the career's subjects that mark where the first,
// second and third task field end. Raised over their list, they stay visible whatever it
// repaints.
class Aufgabenfeldlinien final : public QObject {
    Q_OBJECT

public:
    Aufgabenfeldlinien(Seite& seite, int links, int breite);

    // Line k goes below the rows of the task fields 1 to k + 1 of a list whose top is `listenOben`
    // (window coordinates).
    void Setzen(int listenOben, const std::array<int, 3>& zeilen);

    QFrame* Separator(int i) const { return zSeparator.at(i); }

private:
    Seite& zSeite;
    int zLinks;
    int zBreite;
    std::array<QFrame*, 3> zSeparator{};
};
