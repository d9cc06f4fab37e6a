/*
 * Draws a student's career plan as an A4 PDF in memory and writes those bytes to disk atomically.
 * An empty byte array marks a page that could not be drawn.
 */
#include "output/LaufbahnPdf.h"

#include "core/Dateigrund.h"
#include "output/Laufbahndruck.h"
#include "student/Schueler.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::Literals::StringLiterals;

namespace {

// A printer's full resolution, so the PDF has the same pixel geometry as the printed page.
constexpr int Aufloesung = 1200;
// About what a printer cannot reach at the paper's edge.
const QMarginsF Rand(10, 10, 10, 10);

} // namespace

QByteArray LaufbahnPdf(const Schueler& schueler, const QString& wasserzeichen) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(Aufloesung);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Rand, QPageLayout::Millimeter));
        pdf.setCreator(u"VORKAlite"_s);
        pdf.setTitle(u"Laufbahnplanung für "_s + schueler.Basis.Name + u", "_s + schueler.Basis.Vorname);
        QPainter g;
        // Returning the empty array here is what LaufbahnPdfSchreiben takes as a drawing failure.
        if (!g.begin(&pdf))
            return {};
        LaufbahnDrucken(g, schueler, wasserzeichen);
    }
    return puffer.data();
}

Schreibergebnis LaufbahnPdfSchreiben(const QString& pfad, const Schueler& schueler,
                                     const QString& wasserzeichen) {
    const QByteArray pdf = LaufbahnPdf(schueler, wasserzeichen);
    if (pdf.isEmpty())
        return {NichtGeschrieben(pfad, u"Die Seite ließ sich nicht als PDF zeichnen."_s)};
    return AtomarSchreiben(pfad, pdf);
}
