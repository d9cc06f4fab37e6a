#pragma once

#include <QStringList>
#include <QTextEdit>
#include <vector>

class Wahlsitzung;
enum class Panel;
struct Pruefmeldung;

// The check panel of a page: the messages of the regulation's checks for the current choice,
// warnings in dark green, errors in dark red, with a narrow gap between them. Read-only.
class Prueftextfeld final : public QTextEdit {
    Q_OBJECT

public:
    static constexpr QRgb Warnfarbe = 0x007F00;
    static constexpr QRgb Fehlerfarbe = 0xBE0000;
    static constexpr int Meldungsgroesse = 12;

    explicit Prueftextfeld(QWidget* parent);

    // Appends one message without its first two characters (the bullet and the space before the
    // text). A text that begins with "W" is a warning. Half-year codes («EF.2») never break.
    void FehlerAnzeigen(const QString& text);
    // A paragraph break in a tiny font: the gap between two messages.
    void Absatz();
    void Leeren();
    void NachOben();

    // The panel's refresh: the messages in order, each followed by a gap, scrolled to the top;
    // without any, "Alles in Ordnung." in green.
    void Anzeigen(const std::vector<Pruefmeldung>& meldungen);
    // Shows the messages of one of the session's panels after every edit. An edit that leaves the
    // messages as they are leaves the panel as the student scrolled it.
    void Verfolgen(const Wahlsitzung& sitzung, ::Panel panel);

private:
    QStringList zGezeigt;
};
