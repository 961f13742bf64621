// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/langue.h"
#include "rules/langue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <utility>

Q_LOGGING_CATEGORY(lcLangue, "tavelune.langue")

namespace langue {

namespace {

// Where the build puts the translations (qt_add_translations in
// system/CMakeLists.txt), one tavelune_CODE.qm per language.
const QString dossierDesTraductions = QStringLiteral(":/i18n");
const QString prefixe = QStringLiteral("tavelune_");

// The translations installed, replaced by the next installer().
QTranslator *programme = nullptr;
QTranslator *qt = nullptr;
QString installee = QString::fromUtf16(francais);

void remplacer(QTranslator *&ancien, QTranslator *nouveau)
{
    if (ancien) {
        QCoreApplication::removeTranslator(ancien);
        delete ancien;
    }
    ancien = nouveau;
    if (nouveau)
        QCoreApplication::installTranslator(nouveau);
}

} // namespace

QStringList disponibles()
{
    QStringList codes{QString::fromUtf16(francais)};
    const QStringList fichiers = QDir(dossierDesTraductions).entryList({prefixe + QStringLiteral("*.qm")});
    for (const QString &fichier : fichiers) {
        const QString code = fichier.mid(prefixe.size()).chopped(3);
        if (!codes.contains(code))
            codes << code;
    }
    return codes;
}

QStringList duSysteme() { return QLocale::system().uiLanguages(); }

QString choisie(const QString &reglageDeLEcole) { return choisirLangue(reglageDeLEcole, duSysteme(), disponibles()); }

QString enVigueur() { return installee; }

void installer(const QString &code)
{
    installee = code;
    auto *application = QCoreApplication::instance();
    // The system's own country when it speaks this language (en_GB writes
    // its dates unlike en_US), else the language's main country.
    const QLocale systeme = QLocale::system();
    const QLocale locale = codeDeLaLangue(systeme.name()) == code ? systeme : QLocale(code);
    QLocale::setDefault(locale);
    auto *textes = new QTranslator(application);
    if (!textes->load(prefixe + code, dossierDesTraductions)) {
        qCWarning(lcLangue) << "traduction introuvable pour" << code;
        delete std::exchange(textes, nullptr);
    }
    remplacer(programme, textes);
    // None for English: Qt's own texts are written in it.
    auto *deQt = new QTranslator(application);
    if (!deQt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        delete std::exchange(deQt, nullptr);
    remplacer(qt, deQt);
}

} // namespace langue
