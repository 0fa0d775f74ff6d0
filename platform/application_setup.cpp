#include "platform/application_setup.h"

#include "platform/text_box.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

void useClassicFonts(QApplication &app)
{
    // The Liberation faces ship with the suite; the Windows names come second for a
    // machine that has the real ones.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSizeF(8.25);
    app.setFont(face);
}

QStringList installSpanishTranslations(QCoreApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList missing;
    // "qtbase" holds the dialogs' texts; "qt" is the catalogue of the other modules.
    for (const char *name : {"qtbase", "qt"}) {
        auto *t = new QTranslator(&app);
        const QString file = QString::fromLatin1(name) + QStringLiteral("_es");
        if (t->load(file, folder)) {
            QCoreApplication::installTranslator(t);
        } else {
            missing.append(file);
            delete t;
        }
    }
    // Ours, for what Qt's catalogue leaves in English: installed last, so asked first.
    auto *ours = new QTranslator(&app);
    if (ours->load(QStringLiteral(":/translations/qt_es_supplement.qm"))) {
        QCoreApplication::installTranslator(ours);
    } else {
        missing.append(QStringLiteral("qt_es_supplement"));
        delete ours;
    }
    return missing;
}

void prepareApplication(QApplication &app)
{
    useClassicFonts(app);
    guardOneLineFields(app);
    const QStringList missing = installSpanishTranslations(app);
    if (!missing.isEmpty())
        qWarning("Sin traducción al español de Qt: %s", qPrintable(missing.join(QStringLiteral(", "))));
}

} // namespace platform
