<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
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
        <source>%Ln autre(s)</source>
        <translation>
            <numerusform>%Ln autre</numerusform>
            <numerusform>%Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A (ont) peut-être besoin d&apos;aide&#xa0;: %1.</source>
        <translation>
            <numerusform>A peut-être besoin d&apos;aide&#xa0;: %1.</numerusform>
            <numerusform>Ont peut-être besoin d&apos;aide&#xa0;: %1.</numerusform>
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
    <name>textes</name>
    <message numerus="yes">
        <source>Tu as %n point(s).</source>
        <translation>
            <numerusform>Tu as %n point.</numerusform>
            <numerusform>Tu as %n points.</numerusform>
        </translation>
    </message>
</context>
</TS>
