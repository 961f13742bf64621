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
#include <QTest>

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
    QProcess p;
    p.start(outil, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s n'a pas pu lire le PDF (paquet poppler-utils) : %s", qPrintable(outil),
                 p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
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
