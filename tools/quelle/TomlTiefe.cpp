#include "tools/quelle/TomlTiefe.h"

#include <algorithm>
#include <vector>

namespace {

class Tiefenpruefung {
public:
    Tiefenpruefung(QByteArrayView text, const QString& datei) : zText(text), zDatei(datei) {}

    std::optional<Fundort> stelle() {
        while (zPos < zText.size()) {
            if (!schritt())
                return Fundort{zDatei, zZeile, zSpalte};
        }
        return std::nullopt;
    }

private:
    // One character of the structure; false where the nesting goes too deep.
    bool schritt() {
        const char c = zText[zPos];
        switch (c) {
        case '#':
            bisZeilenende();
            return true;
        case '"':
        case '\'':
            textUeberspringen(c);
            return true;
        case '\n':
            if (zOffen.empty())
                zTeile = zSchluesselTeile = 0;
            weiter();
            return true;
        case '.':
            ++zTeile;
            break;
        case '=':
            zSchluesselTeile = zTeile + 1;
            zTeile = 0;
            break;
        case ',':
            zTeile = zSchluesselTeile = 0;
            break;
        case '[':
        case '{':
            if (c == '[' && zOffen.empty() && zSchluesselTeile == 0) {
                zKopf = true; // a table header: its parts count from the root
                zBasis = 0;
                break;
            }
            zOffen.push_back(basis() + zSchluesselTeile + 1);
            zTeile = zSchluesselTeile = 0;
            break;
        case ']':
        case '}':
            if (zKopf && c == ']') {
                zBasis = zTeile + 1;
                zKopf = false;
            } else if (!zOffen.empty())
                zOffen.pop_back();
            zTeile = zSchluesselTeile = 0;
            break;
        default:
            break;
        }
        const bool zuTief = basis() + zTeile + zSchluesselTeile > MaxTomlTiefe;
        if (!zuTief)
            weiter();
        return !zuTief;
    }

    int basis() const { return zOffen.empty() ? zBasis : zOffen.back(); }

    void weiter() {
        const char c = zText[zPos++];
        if (c == '\n') {
            ++zZeile;
            zSpalte = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++zSpalte;
    }

    void bisZeilenende() {
        while (zPos < zText.size() && zText[zPos] != '\n')
            weiter();
    }

    // A string of either kind, on one line or over several; an escape in a basic string hides the
    // character after it, and a multi-line string ends with the last three of up to five quotes. An
    // unclosed string runs to the end of its line (or of the file), where the library stops too.
    void textUeberspringen(char anfuehrung) {
        const bool mehrzeilig = anfuehrungen(anfuehrung) >= 3;
        schritte(mehrzeilig ? 3 : 1);
        while (zPos < zText.size()) {
            const char c = zText[zPos];
            if (c == '\n' && !mehrzeilig)
                return;
            if (c == '\\' && anfuehrung == '"' && zPos + 1 < zText.size()) {
                schritte(2);
                continue;
            }
            if (c != anfuehrung) {
                weiter();
                continue;
            }
            const qsizetype n = anfuehrungen(anfuehrung);
            if (!mehrzeilig || n >= 3) {
                schritte(mehrzeilig ? std::min<qsizetype>(n, 5) : 1);
                return;
            }
            schritte(n);
        }
    }

    qsizetype anfuehrungen(char anfuehrung) const {
        qsizetype n = 0;
        while (zPos + n < zText.size() && zText[zPos + n] == anfuehrung)
            ++n;
        return n;
    }

    void schritte(qsizetype n) {
        for (qsizetype i = 0; i < n; ++i)
            weiter();
    }

    QByteArrayView zText;
    const QString& zDatei;
    qsizetype zPos = 0;
    int zZeile = 1;
    int zSpalte = 1;
    std::vector<int> zOffen;  // the depth inside each open array or inline table
    int zBasis = 0;           // the depth of the current table header
    bool zKopf = false;       // inside a table header
    int zTeile = 0;           // dots of the key read so far
    int zSchluesselTeile = 0; // parts of the key whose value is being read
};

} // namespace

std::optional<Fundort> ZuTiefeTomlStelle(QByteArrayView text, const QString& datei) {
    return Tiefenpruefung(text, datei).stelle();
}
