#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How writing a file ended: `fehler` is empty when the file is written, else the one German
// sentence that names the file and the cause (Dateigrund.h), the same in the program and the tool.
struct Schreibergebnis {
    QString fehler;
    explicit operator bool() const { return fehler.isEmpty(); }
};

// Replaces the file with the bytes, or leaves it exactly as it was: the bytes go to a temporary file
// beside it, which takes the file's place only once everything is on the disk. A crash, a kill or a
// full disk half-way therefore never leaves a truncated configuration or choice file behind. A
// temporary file that an earlier, killed run left beside the same file is removed.
//
// A link is followed, as the shell's redirection does: its target is replaced and the link stays.
// Nothing is written where the target is not a regular file (a folder, a FIFO, a device), since the
// replacement would make it vanish. A new file gets the permissions the user's umask gives; a
// replaced file keeps its own.
[[nodiscard]] Schreibergebnis AtomarSchreiben(const QString& pfad, const QByteArray& bytes);

// The same, piece by piece, for an output too big to build in memory first: the file appears whole
// with abschliessen(), and an object destroyed before that leaves the old file as it was. The first
// failure (in the constructor already, when the target cannot take a file) is kept and returned by
// abschliessen(); once it happened, nothing more is written.
class AtomareDatei {
public:
    explicit AtomareDatei(const QString& pfad);
    ~AtomareDatei();
    AtomareDatei(const AtomareDatei&) = delete;
    AtomareDatei& operator=(const AtomareDatei&) = delete;

    // False once writing has failed.
    bool schreiben(const QByteArray& teil);
    [[nodiscard]] Schreibergebnis abschliessen();
    const Schreibergebnis& ergebnis() const { return zErgebnis; }

private:
    // `rechte` are those of the file replaced, if there is one.
    void temporaerAnlegen(std::optional<unsigned> rechte);
    void verwerfen();
    void scheitern(int fehler);
    void scheitern(const QString& grund);

    QString zPfad;
    QByteArray zOrdnerpfad;
    QByteArray zName;
    QByteArray zTemporaer;
    int zOrdner = -1;
    int zDatei = -1;
    Schreibergebnis zErgebnis;
};

// Where writing to `pfad` lands: links followed to their target (also one that does not exist yet),
// the folder made absolute and free of links where it exists. Two outputs that would overwrite each
// other have the same Schreibziel.
QString Schreibziel(const QString& pfad);
