#include "tools/gemeinsam/Wahldateisuche.h"

#include "core/Dateigrund.h"
#include "core/Dateipfad.h"
#include "core/Deskriptor.h"
#include "tools/gemeinsam/Eingaben.h"

#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Far deeper than any school's folders; a deeper tree is someone's trap.
constexpr int MaxOrdnertiefe = 64;

bool istWahldateiname(const QByteArray& name) {
    return name.size() > 4 && name.right(4).toLower() == ".vkw";
}

QByteArray unterpfad(const QByteArray& ordner, const QByteArray& name) {
    return ordner.endsWith('/') ? QByteArray(ordner + name) : QByteArray(ordner + '/' + name);
}

// The finds of one folder given on the command line.
class Suche {
public:
    explicit Suche(const QByteArray& wurzel) { durchsuchen(wurzel, 0); }

    std::vector<Wahldateifund> ergebnis() && {
        std::sort(zDateien.begin(), zDateien.end());
        for (const QString& d : std::as_const(zDateien))
            zFunde.push_back({d, {}});
        return std::move(zFunde);
    }

private:
    void durchsuchen(const QByteArray& ordner, int tiefe) {
        if (tiefe > MaxOrdnertiefe) {
            melden(ordner,
                   u"Er liegt mehr als %1 Ordner tief und wird nicht durchsucht."_s.arg(MaxOrdnertiefe));
            return;
        }
        const Ordnerliste d(::opendir(ordner.constData()));
        if (!d) {
            melden(ordner, Lesegrund(errno));
            return;
        }
        std::vector<QByteArray> unterordner;
        while (const dirent* e = ::readdir(d.get())) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray pfad = unterpfad(ordner, name);
            struct stat info {};
            if (::lstat(pfad.constData(), &info) != 0)
                continue; // gone since the folder was listed
            if (S_ISDIR(info.st_mode))
                unterordner.push_back(pfad);
            else if (istWahldateiname(name))
                zDateien << DateipfadAusBytes(pfad);
        }
        for (const QByteArray& u : unterordner)
            durchsuchen(u, tiefe + 1);
    }

    void melden(const QByteArray& ordner, const QString& grund) {
        zFunde.push_back(
            {DateipfadAusBytes(ordner), u"Der Ordner kann nicht durchsucht werden: %1"_s.arg(grund)});
    }

    std::vector<Wahldateifund> zFunde;
    QStringList zDateien;
};

bool istOrdner(const QByteArray& pfad) {
    struct stat info {};
    return ::stat(pfad.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::vector<Wahldateifund> WahldateienFinden(const std::vector<std::string>& pfade) {
    std::vector<Wahldateifund> funde;
    for (const std::string& p : pfade) {
        const QString pfad = Pfadargument(p);
        const QByteArray bytes = DateipfadBytes(pfad);
        if (!istOrdner(bytes)) {
            funde.push_back({pfad, {}});
            continue;
        }
        std::vector<Wahldateifund> gefunden = Suche(bytes).ergebnis();
        funde.insert(funde.end(), std::make_move_iterator(gefunden.begin()),
                     std::make_move_iterator(gefunden.end()));
    }
    return funde;
}
