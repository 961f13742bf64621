<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>DialogueClasse</name>
    <message numerus="yes">
        <source>%Ln élève(s) à inscrire</source>
        <translation>
            <numerusform>%Ln élève à inscrire</numerusform>
            <numerusform>%Ln élèves à inscrire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) déjà inscrit(s)</source>
        <translation>
            <numerusform>%Ln élève déjà inscrit</numerusform>
            <numerusform>%Ln élèves déjà inscrits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) refusé(s)</source>
        <translation>
            <numerusform>%Ln élève refusé</numerusform>
            <numerusform>%Ln élèves refusés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inscrire %Ln élève(s)</source>
        <translation>
            <numerusform>Inscrire %Ln élève</numerusform>
            <numerusform>Inscrire %Ln élèves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Libelles</name>
    <message numerus="yes">
        <source>Niveau %1 : %n points%2.</source>
        <extracomment>%1 the level, %2 the pace in brackets or nothing. In French both forms are the file&apos;s own text, &quot;1 points&quot; included: a French screen shows the file as it is.</extracomment>
        <translation>
            <numerusform>Niveau %1 : %n points%2.</numerusform>
            <numerusform>Niveau %1 : %n points%2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bilan</name>
    <message numerus="yes">
        <source>%Ln point(s)</source>
        <translation>
            <numerusform>%Ln point</numerusform>
            <numerusform>%Ln points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s)</source>
        <translation>
            <numerusform>%Ln élève</numerusform>
            <numerusform>%Ln élèves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln au(x) fichier(s) abîmé(s)</source>
        <translation>
            <numerusform>%Ln au fichier abîmé</numerusform>
            <numerusform>%Ln aux fichiers abîmés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln au(x) fichier(s) illisible(s)</source>
        <translation>
            <numerusform>%Ln au fichier illisible</numerusform>
            <numerusform>%Ln aux fichiers illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln a (ont) réussi tous les niveaux</source>
        <translation>
            <numerusform>%Ln a réussi tous les niveaux</numerusform>
            <numerusform>%Ln ont réussi tous les niveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln partie(s)</source>
        <translation>
            <numerusform>%Ln partie</numerusform>
            <numerusform>%Ln parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln réussie(s)</source>
        <translation>
            <numerusform>%Ln réussie</numerusform>
            <numerusform>%Ln réussies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A (ont) peut-être besoin d&apos;aide&#xa0;:</source>
        <translation>
            <numerusform>A peut-être besoin d&apos;aide&#xa0;:</numerusform>
            <numerusform>Ont peut-être besoin d&apos;aide&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln partie(s) notée(s)</source>
        <translation>
            <numerusform>%Ln partie notée</numerusform>
            <numerusform>%Ln parties notées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>← %Ln partie(s) avant, non montrée(s) ici</source>
        <translation>
            <numerusform>← %Ln partie avant, non montrée ici</numerusform>
            <numerusform>← %Ln parties avant, non montrées ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln ligne(s) qui ne sont pas des résultats ont été ignorée(s).</source>
        <translation>
            <numerusform>%Ln ligne qui n&apos;est pas un résultat a été ignorée.</numerusform>
            <numerusform>%Ln lignes qui ne sont pas des résultats ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>et %Ln autre(s).</source>
        <translation>
            <numerusform>et %Ln autre.</numerusform>
            <numerusform>et %Ln autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Erreurs fréquentes (%Ln dernière(s) partie(s))</source>
        <translation>
            <numerusform>Erreurs fréquentes (dernière partie)</numerusform>
            <numerusform>Erreurs fréquentes (%Ln dernières parties)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commande</name>
    <message numerus="yes">
        <source>%Ln élève(s)</source>
        <translation>
            <numerusform>%Ln élève</numerusform>
            <numerusform>%Ln élèves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>inscription</name>
    <message numerus="yes">
        <source>%Ln élève(s) inscrit(s).</source>
        <translation>
            <numerusform>%Ln élève inscrit.</numerusform>
            <numerusform>%Ln élèves inscrits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) déjà inscrit(s), gardé(s) tel(s) quel(s).</source>
        <translation>
            <numerusform>%Ln élève déjà inscrit, gardé tel quel.</numerusform>
            <numerusform>%Ln élèves déjà inscrits, gardés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) non inscrit(s)&#xa0;:</source>
        <translation>
            <numerusform>%Ln élève non inscrit&#xa0;:</numerusform>
            <numerusform>%Ln élèves non inscrits&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) n&apos;a (n&apos;ont) pas pu être inscrit(s)&#xa0;:</source>
        <translation>
            <numerusform>%Ln élève n&apos;a pas pu être inscrit&#xa0;:</numerusform>
            <numerusform>%Ln élèves n&apos;ont pas pu être inscrits&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>textes</name>
    <message numerus="yes">
        <source>Tu as %n point(s).</source>
        <translation>
            <numerusform>Tu as %n point.</numerusform>
            <numerusform>Tu as %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Encore %n pour réussir le dernier niveau.</source>
        <translation>
            <numerusform> Encore %n pour réussir le dernier niveau.</numerusform>
            <numerusform> Encore %n pour réussir le dernier niveau.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Encore %n pour passer au niveau %1.</source>
        <translation>
            <numerusform> Encore %n pour passer au niveau %1.</numerusform>
            <numerusform> Encore %n pour passer au niveau %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> et %n autres</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le(s) nombre(s) à revoir : %1.</source>
        <translation>
            <numerusform>Le nombre à revoir : %1.</numerusform>
            <numerusform>Les nombres à revoir : %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
