// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class of the overview's tests: the folder tests/donnees/bilan copied
// into a data folder, each file given a known date of change, and poppler's
// tools to read a PDF back.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

// 14/03/2026 09:26 local time, then a minute more for each file in name
// order, so that the CSV can be compared byte for byte.
inline QDateTime dateDeLaClasse(int rang) { return QDateTime(QDate(2026, 3, 14), QTime(9, 26)).addSecs(60 * rang); }

// Copies the class into `dossier` (made with its parents).
inline bool copierLaClasse(const QString &dossier)
{
    const QString source = QStringLiteral(TAVELUNE_SOURCES_TESTS "/donnees/bilan");
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList relatifs;
    while (it.hasNext())
        relatifs << QDir(source).relativeFilePath(it.next());
    relatifs.sort();
    if (relatifs.isEmpty())
        return false;
    int rang = 0;
    for (const QString &relatif : relatifs) {
        const QString cible = dossier + QLatin1Char('/') + relatif;
        QDir().mkpath(QFileInfo(cible).absolutePath());
        QFile::remove(cible);
        if (!QFile::copy(source + QLatin1Char('/') + relatif, cible))
            return false;
        QFile f(cible);
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(dateDeLaClasse(rang++), QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

// Runs one of poppler's tools on a PDF; fails the test when the tool is
// missing (it is among the test packages) or fails.
inline QString popplerSur(const QString &outil, const QStringList &arguments)
{
#ifdef Q_OS_WIN
    // Under Wine, the host's tool run by a host shell script that Wine's
    // "start /unix" starts: the PDF by its host name, the tool's outputs and
    // code in files beside the script, the last one made when it is done.
    using VersUnix = char *(__stdcall *)(const wchar_t *);
    const auto versUnix = reinterpret_cast<VersUnix>(
        reinterpret_cast<void *>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!versUnix) {
        qWarning("%s ne se lance que sous Wine", qPrintable(outil));
        return {};
    }
    const auto hote = [versUnix](const QString &chemin) {
        const QString natif = QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath());
        char *nom = versUnix(reinterpret_cast<const wchar_t *>(natif.utf16()));
        const QString resultat = nom ? QString::fromUtf8(nom) : QString();
        if (nom)
            ::HeapFree(::GetProcessHeap(), 0, nom);
        return resultat;
    };
    const auto cite = [](QString mot) {
        return QLatin1Char('\'') + mot.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
    };
    QTemporaryDir travail;
    const QString base = hote(travail.filePath(QStringLiteral("outil")));
    QString commande = cite(QStringLiteral("/usr/bin/") + outil);
    for (const QString &argument : arguments)
        commande += QLatin1Char(' ') + cite(QFileInfo::exists(argument) ? hote(argument) : argument);
    const QString script = commande
                           + QStringLiteral(" >%1 2>%2\necho $? >%3\nmv %3 %4\n")
                                 .arg(cite(base + QStringLiteral(".sortie")), cite(base + QStringLiteral(".erreurs")),
                                      cite(base + QStringLiteral(".tmp")), cite(base + QStringLiteral(".code")));
    QFile f(travail.filePath(QStringLiteral("outil.sh")));
    if (base.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(script.toUtf8()) < 0 || !f.flush())
        return {};
    f.close();
    QProcess::execute(QStringLiteral("start.exe"),
                      {QStringLiteral("/unix"), QStringLiteral("/bin/sh"), hote(f.fileName())});
    for (int attente = 0; attente < 600 && !QFileInfo::exists(travail.filePath(QStringLiteral("outil.code")));
         ++attente)
        QTest::qWait(100);
    const auto lire = [&travail](const char *nom) {
        QFile fichier(travail.filePath(QString::fromLatin1(nom)));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    };
    if (lire("outil.code").trimmed() != "0") {
        qWarning("%s n'a pas pu lire le PDF (paquet poppler-utils) : %s", qPrintable(outil),
                 lire("outil.erreurs").constData());
        return {};
    }
    return QString::fromUtf8(lire("outil.sortie"));
#else
    QProcess p;
    p.start(outil, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s n'a pas pu lire le PDF (paquet poppler-utils) : %s", qPrintable(outil),
                 p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
#endif
}

// The PDF's text, page breaks as form feeds. pdftotext gives a no-break
// space as a plain space.
inline QString texteDuPdf(const QString &pdf)
{
    return popplerSur(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

inline int pagesDuPdf(const QString &pdf)
{
    const QString info = popplerSur(QStringLiteral("pdfinfo"), {pdf});
    for (const QString &ligne : info.split(QLatin1Char('\n'))) {
        if (ligne.startsWith(QLatin1String("Pages:")))
            return ligne.mid(6).trimmed().toInt();
    }
    return -1;
}

// The CSV of the class as it must be, byte for byte.
inline QByteArray csvDeLaClasse()
{
    // The files in name order, as copierLaClasse dates them: =2+3, Léa
    // Martin, Max, Noé, Param/adam.param, Tom, Zoé, adam, vide. Dates in
    // ISO 8601, which every spreadsheet reads whatever its language.
    const auto d = [](int rang) { return dateDeLaClasse(rang).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toUtf8(); };
    return "\xEF\xBB\xBF"
           "Élève;Niveau;Parties;Dernière partie : niveau;Dernière partie : points;Meilleur score;Parties réussies;"
           "Besoin d'aide;Fichier modifié le;Remarque;Rythme\r\n"
           "'=2+3;1;1;1;7;7;0;;"
           + d(0)
           + ";;\r\n"
             "adam;1;0;;;;0;n'a pas encore marqué de point;"
           + d(7)
           + ";;\r\n"
             "Léa Martin;4;4;3;21;25;3;;"
           + d(1)
           + ";;\r\n"
             "Max;30;0;;;;0;n'a pas encore marqué de point;"
           + d(2)
           + ";;\r\n"
             "Noé;5;4;5;19;23;1;3 parties au niveau 5 sans le réussir;"
           + d(3)
           + ";;\r\n"
             "Tom;;;;;;;;"
           + d(5)
           + ";Fichier abîmé\u00A0: la deuxième ligne («\u00A0deux\u00A0») devrait donner le niveau en chiffres.;\r\n"
             "vide;;;;;;;;"
           + d(8)
           + ";Fichier vide.;\r\n"
             "Zoé;2;2;2;8;21;1;;"
           + d(6) + ";2 lignes qui ne sont pas des résultats ont été ignorées.;\r\n";
}
