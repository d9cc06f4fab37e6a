#include "Werkzeug.h"

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

TEST(HilfeTest, BuildAndDecompileDescribeTheirOptions) {
    const Lauf haupt = werkzeug::starten({u"--help"_s});
    EXPECT_EQ(haupt.status, 0);
    EXPECT_TRUE(haupt.ausgabe.contains("build") && haupt.ausgabe.contains("decompile"));

    const std::pair<QString, QStringList> befehle[] = {
        {u"build"_s, {u"SOURCE"_s, u"--students"_s, u"--output"_s, u"Listenmodus"_s}},
        {u"decompile"_s, {u"FILE"_s, u"--output"_s, u"--students-out"_s}},
    };
    for (const auto& [befehl, woerter] : befehle) {
        const Lauf l = werkzeug::starten({befehl, u"--help"_s});
        EXPECT_EQ(l.status, 0) << befehl.toStdString();
        for (const QString& w : woerter)
            EXPECT_TRUE(QString::fromUtf8(l.ausgabe).contains(w))
                << befehl.toStdString() << " " << w.toStdString();
        EXPECT_EQ(werkzeug::starten({befehl}).status, 2) << "missing arguments are bad input";
    }
}
