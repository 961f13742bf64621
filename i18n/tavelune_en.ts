<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>DialogueClasse</name>
    <message>
        <source>Inscrire une classe</source>
        <translation>Register a class</translation>
    </message>
    <message>
        <source>Liste lue&#xa0;: %1</source>
        <translation>List read: %1</translation>
    </message>
    <message>
        <source>(aucune)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Colonne des &amp;noms :</source>
        <translation>Column of the last &amp;names:</translation>
    </message>
    <message>
        <source>Colonne des &amp;prénoms :</source>
        <translation>Column of the &amp;first names:</translation>
    </message>
    <message>
        <source>Les colonnes n&apos;ont pas été reconnues : choisissez celle des noms et celle des prénoms.</source>
        <translation>The columns were not recognised: choose the one of the last names and the one of the first names.</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Ce qui sera fait</source>
        <translation>What will be done</translation>
    </message>
    <message>
        <source>Élèves de la liste</source>
        <translation>Pupils of the list</translation>
    </message>
    <message>
        <source>Inscrire</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>sera inscrit</source>
        <translation>will be registered</translation>
    </message>
    <message>
        <source>déjà inscrit, gardé tel quel</source>
        <translation>already registered, kept as is</translation>
    </message>
    <message>
        <source>refusé&#xa0;: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) à inscrire</source>
        <translation>
            <numerusform>%Ln pupil to register</numerusform>
            <numerusform>%Ln pupils to register</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) déjà inscrit(s)</source>
        <translation>
            <numerusform>%Ln pupil already registered</numerusform>
            <numerusform>%Ln pupils already registered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) refusé(s)</source>
        <translation>
            <numerusform>%Ln pupil refused</numerusform>
            <numerusform>%Ln pupils refused</numerusform>
        </translation>
    </message>
    <message>
        <source>Aucun nom dans cette liste.</source>
        <translation>No name in this list.</translation>
    </message>
    <message numerus="yes">
        <source>Inscrire %Ln élève(s)</source>
        <translation>
            <numerusform>Register %Ln pupil</numerusform>
            <numerusform>Register %Ln pupils</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogueParametres</name>
    <message>
        <source>Paramètres individuels de %1</source>
        <translation>%1&apos;s own settings</translation>
    </message>
    <message>
        <source>Un rythme plus lent allonge le temps de la partie. Sans chronomètre, l&apos;élève s&apos;entraîne et finit quand il le veut : ces parties ne font pas passer au niveau suivant.</source>
        <translation>A slower pace makes the game last longer. With no timer, the pupil practises and stops when they like: these games never move them to the next level.</translation>
    </message>
    <message>
        <source>Consignes et réponses parlées</source>
        <translation>Spoken instructions and replies</translation>
    </message>
    <message>
        <source>&amp;Rythme :</source>
        <translation>&amp;Pace:</translation>
    </message>
    <message>
        <source>&amp;Voix :</source>
        <translation>&amp;Voice:</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Exercice</name>
    <message>
        <source>Place correctement les boules du boulier</source>
        <translation>Set the beads of the abacus to the number</translation>
    </message>
    <message>
        <source>Écris le nombre représenté.</source>
        <translation>Write the number shown.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre entier. Écris seulement des chiffres.</source>
        <translation>“%1” is not a whole number. Write digits only.</translation>
    </message>
</context>
<context>
    <name>JaugeLabel</name>
    <message>
        <source>Temps écoulé : %1 sur %2</source>
        <translation>Time gone: %1 of %2</translation>
    </message>
    <message>
        <source>. Points : %1</source>
        <translation>. Points: %1</translation>
    </message>
</context>
<context>
    <name>Libelles</name>
    <message>
        <source>unités</source>
        <translation>units</translation>
    </message>
    <message>
        <source>dizaines</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>centaines</source>
        <translation>hundreds</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>rythme × 1,5</source>
        <translation>pace × 1.5</translation>
    </message>
    <message>
        <source>rythme × 2</source>
        <translation>pace × 2</translation>
    </message>
    <message>
        <source>sans chronomètre</source>
        <translation>no timer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Plus lent (× 1,5)</source>
        <translation>Slower (× 1.5)</translation>
    </message>
    <message>
        <source>Beaucoup plus lent (× 2)</source>
        <translation>Much slower (× 2)</translation>
    </message>
    <message>
        <source>Sans chronomètre</source>
        <translation>No timer</translation>
    </message>
    <message>
        <source>la boule du haut comptée pour 1 aux </source>
        <translation>the upper bead counted as 1 on the </translation>
    </message>
    <message>
        <source>une boule du bas comptée pour 5 aux </source>
        <translation>a lower bead counted as 5 on the </translation>
    </message>
    <message>
        <source>une boule de trop aux </source>
        <translation>one bead too many on the </translation>
    </message>
    <message>
        <source>une boule de moins aux </source>
        <translation>one bead too few on the </translation>
    </message>
    <message>
        <source>une boule du haut de trop aux </source>
        <translation>one upper bead too many on the </translation>
    </message>
    <message>
        <source>la boule du haut oubliée aux </source>
        <translation>the upper bead forgotten on the </translation>
    </message>
    <message>
        <source>les %1 laissées du nombre d&apos;avant</source>
        <translation>the %1 left from the number before</translation>
    </message>
    <message>
        <source>les %1 et les %2 inversées</source>
        <translation>the %1 and the %2 swapped</translation>
    </message>
    <message>
        <source>le zéro des %1 oublié</source>
        <translation>the zero of the %1 forgotten</translation>
    </message>
    <message>
        <source>un zéro en trop aux </source>
        <translation>an extra zero on the </translation>
    </message>
    <message>
        <source>les %1 lues sur la tige des %2</source>
        <translation>the %1 read on the rod of the %2</translation>
    </message>
    <message>
        <source>autre</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Tes résultats :</source>
        <translation>Your results:</translation>
    </message>
    <message numerus="yes">
        <source>Niveau %1 : %n points%2.</source>
        <extracomment>%1 the level, %2 the pace in brackets or nothing. In French both forms are the file&apos;s own text, &quot;1 points&quot; included: a French screen shows the file as it is.</extracomment>
        <translation>
            <numerusform>Level %1: %n point%2.</numerusform>
            <numerusform>Level %1: %n points%2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Un nombre sur le boulier. Espace pour l&apos;écouter</source>
        <translation>A number on the abacus. Space to hear it</translation>
    </message>
    <message>
        <source>Bravo ! Points : %1</source>
        <translation>Well done! Points: %1</translation>
    </message>
    <message>
        <source>Essaie encore</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Le bouton %1 est là</source>
        <translation>The button %1 is here</translation>
    </message>
    <message>
        <source>Fin de la partie. Points : %1</source>
        <translation>End of the game. Points: %1</translation>
    </message>
    <message>
        <source>Tu es %1 et tu joues au niveau %2</source>
        <translation>You are %1 and you play at level %2</translation>
    </message>
    <message>
        <source>1re</source>
        <translation>1</translation>
    </message>
    <message>
        <source>%1e</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 boule du haut des %2, vaut %3</source>
        <translation>Upper bead %1 of the %2, worth %3</translation>
    </message>
    <message>
        <source>%1 boule du bas des %2, vaut %3</source>
        <translation>Lower bead %1 of the %2, worth %3</translation>
    </message>
    <message>
        <source>, touche la barre</source>
        <translation>, touches the beam</translation>
    </message>
    <message>
        <source>Tu n&apos;as rien écrit</source>
        <translation>You didn&apos;t write anything</translation>
    </message>
    <message>
        <source> Morvane. Tu es %1 et tu joues au niveau %2%3.</source>
        <translation> Morvane. You are %1 and you play at level %2%3.</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source> Quitter quand même ?</source>
        <translation> Quit all the same?</translation>
    </message>
    <message>
        <source>Écouter la consigne</source>
        <translation>Listen to the instruction</translation>
    </message>
    <message>
        <source>Boulier</source>
        <translation>Abacus</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>La suite</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ta réponse</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Autre joueur</source>
        <translation>Other player</translation>
    </message>
    <message>
        <source>Revoir mes erreurs</source>
        <translation>See my mistakes</translation>
    </message>
    <message>
        <source>Niveaux disponibles :</source>
        <translation>Levels available:</translation>
    </message>
    <message>
        <source>Les élèves de la classe</source>
        <translation>The pupils of the class</translation>
    </message>
    <message>
        <source>Logo Tavelune</source>
        <translation>Tavelune logo</translation>
    </message>
    <message>
        <source>Tes résultats</source>
        <translation>Your results</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Nom du nouveau joueur</source>
        <translation>New player&apos;s name</translation>
    </message>
    <message>
        <source>Inscrire</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Apprentissage</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Niveau précédent</source>
        <translation>Previous level</translation>
    </message>
    <message>
        <source>Niveau suivant</source>
        <translation>Next level</translation>
    </message>
    <message>
        <source>Choisir un  joueur</source>
        <translation>Choose a player</translation>
    </message>
    <message>
        <source>&amp;Différencier</source>
        <translation>&amp;Adapt</translation>
    </message>
    <message>
        <source>Paramètres individuels…</source>
        <translation>Own settings…</translation>
    </message>
    <message>
        <source>Compteurs unités</source>
        <translation>Units counters</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Bilan de la classe…</source>
        <translation>Class overview…</translation>
    </message>
    <message>
        <source>J&apos;ai fini</source>
        <translation>I&apos;m done</translation>
    </message>
    <message>
        <source>Ce logiciel vous est proposé par </source>
        <translation>This software comes to you from </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : %1.</source>
        <translation>Number of levels available: %1.</translation>
    </message>
    <message>
        <source>Passage au niveau suivant : %1 points.</source>
        <translation>Next level at: %1 points.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Une partie est en cours : inscrivez la classe entre deux parties.</source>
        <translation>A game is under way: register the class between two games.</translation>
    </message>
    <message>
        <source>Inscrire une classe</source>
        <translation>Register a class</translation>
    </message>
    <message>
        <source>Listes de classe (*.csv *.txt);;Tous les fichiers (*)</source>
        <translation>Class lists (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Dossier de la classe&#xa0;: %1</source>
        <translation>Class folder: %1</translation>
    </message>
    <message>
        <source>Inscrire une classe…</source>
        <translation>Register a class…</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>Well done!</translation>
    </message>
</context>
<context>
    <name>bilan</name>
    <message>
        <source>Fichier abîmé&#xa0;: la ligne du niveau (deuxième ligne) est vide.</source>
        <translation>Damaged file: the level line (second line) is empty.</translation>
    </message>
    <message>
        <source>Fichier abîmé&#xa0;: la deuxième ligne (%1) a un espace avant ou après le nombre.</source>
        <translation>Damaged file: the second line (%1) has a space before or after the number.</translation>
    </message>
    <message>
        <source>Fichier abîmé&#xa0;: le niveau de la deuxième ligne (%1) est un nombre trop grand.</source>
        <translation>Damaged file: the level on the second line (%1) is too large a number.</translation>
    </message>
    <message>
        <source>Fichier abîmé&#xa0;: la deuxième ligne (%1) devrait donner le niveau en chiffres.</source>
        <translation>Damaged file: the second line (%1) should give the level in digits.</translation>
    </message>
    <message>
        <source>Fichier vide.</source>
        <translation>Empty file.</translation>
    </message>
    <message>
        <source>Fichier abîmé&#xa0;: la ligne du niveau (deuxième ligne) manque.</source>
        <translation>Damaged file: the level line (second line) is missing.</translation>
    </message>
    <message>
        <source>Fichier disparu pendant la lecture du dossier.</source>
        <translation>File gone while the folder was read.</translation>
    </message>
    <message>
        <source>Lien symbolique, pas un fichier d&apos;élève&#xa0;: il n&apos;a pas été lu.</source>
        <translation>Symbolic link, not a pupil&apos;s file: it was not read.</translation>
    </message>
    <message>
        <source>Fichier illisible&#xa0;: la lecture en est refusée.</source>
        <translation>Unreadable file: reading it is not allowed.</translation>
    </message>
    <message>
        <source>Pas un fichier ordinaire (tube, dossier ou appareil), pas un fichier d&apos;élève&#xa0;: il n&apos;a pas été lu.</source>
        <translation>Not a regular file (pipe, folder or device), not a pupil&apos;s file: it was not read.</translation>
    </message>
    <message>
        <source>Fichier de %1, trop gros pour être celui d&apos;un élève&#xa0;: il n&apos;a pas été lu.</source>
        <translation>File of %1, too big to be a pupil&apos;s: it was not read.</translation>
    </message>
    <message>
        <source>Fichier illisible (erreur du système %1).</source>
        <translation>Unreadable file (system error %1).</translation>
    </message>
    <message>
        <source>n&apos;a pas encore marqué de point</source>
        <translation>has not scored a point yet</translation>
    </message>
    <message>
        <source>%1 parties au niveau %2 sans le réussir</source>
        <translation>%1 games at level %2 without passing it</translation>
    </message>
    <message>
        <source>Nom de fichier dans un ancien codage (pas en UTF-8)&#xa0;: l&apos;écran d&apos;accueil ne le montre pas.</source>
        <translation>File name in an old encoding (not UTF-8): the welcome screen does not show it.</translation>
    </message>
    <message>
        <source>Erreurs fréquentes&#xa0;: </source>
        <translation>Frequent mistakes: </translation>
    </message>
    <message>
        <source>Erreurs les plus fréquentes (%1 dernières parties de chaque élève)&#xa0;: %2.
Nombres les plus souvent manqués&#xa0;: %3.</source>
        <translation>Most frequent mistakes (last %1 games of each pupil): %2.
Numbers most often missed: %3.</translation>
    </message>
    <message>
        <source>Erreurs fréquentes (%1 dernières parties)</source>
        <translation>Frequent mistakes (last %1 games)</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Fois</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Erreurs les plus fréquentes de la classe</source>
        <translation>The class&apos;s most frequent mistakes</translation>
    </message>
    <message>
        <source>Nombres les plus souvent manqués</source>
        <translation>Numbers most often missed</translation>
    </message>
    <message>
        <source>tous réussis</source>
        <translation>all passed</translation>
    </message>
    <message>
        <source>niveau %1&#xa0;: %2</source>
        <translation>level %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln point(s)</source>
        <translation>
            <numerusform>%Ln point</numerusform>
            <numerusform>%Ln points</numerusform>
        </translation>
    </message>
    <message>
        <source>Le dossier des élèves n&apos;existe pas (ou plus)&#xa0;: aucun élève à montrer.</source>
        <translation>The pupils&apos; folder does not exist (or no longer): no pupil to show.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s)</source>
        <translation>
            <numerusform>%Ln pupil</numerusform>
            <numerusform>%Ln pupils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln au(x) fichier(s) abîmé(s)</source>
        <translation>
            <numerusform>%Ln with a damaged file</numerusform>
            <numerusform>%Ln with damaged files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln au(x) fichier(s) illisible(s)</source>
        <translation>
            <numerusform>%Ln with an unreadable file</numerusform>
            <numerusform>%Ln with unreadable files</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 à un niveau hors de 1 à %2</source>
        <translation>%1 at a level outside 1 to %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln a (ont) réussi tous les niveaux</source>
        <translation>
            <numerusform>%Ln has passed every level</numerusform>
            <numerusform>%Ln have passed every level</numerusform>
        </translation>
    </message>
    <message>
        <source>, dont </source>
        <translation>, of whom </translation>
    </message>
    <message>
        <source>Aucun élève ne semble avoir besoin d&apos;aide.</source>
        <translation>No pupil seems to need help.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln partie(s)</source>
        <translation>
            <numerusform>%Ln game</numerusform>
            <numerusform>%Ln games</numerusform>
        </translation>
    </message>
    <message>
        <source>tous les niveaux réussis</source>
        <translation>every level passed</translation>
    </message>
    <message>
        <source>niveau %1</source>
        <translation>level %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln réussie(s)</source>
        <translation>
            <numerusform>%Ln passed</numerusform>
            <numerusform>%Ln passed</numerusform>
        </translation>
    </message>
    <message>
        <source>Tous les niveaux sont réussis.</source>
        <translation>Every level is passed.</translation>
    </message>
    <message>
        <source>Ce niveau n&apos;existe pas (les niveaux vont de 1 à %1).</source>
        <translation>This level does not exist (levels go from 1 to %1).</translation>
    </message>
    <message>
        <source>placer sur le boulier un nombre écrit en chiffres</source>
        <translation>set on the abacus a number written in digits</translation>
    </message>
    <message>
        <source>lire le nombre montré par le boulier</source>
        <translation>read the number the abacus shows</translation>
    </message>
    <message>
        <source>Niveau %1 sur %2&#xa0;: %3, de %4 à %5, %6.</source>
        <translation>Level %1 of %2: %3, from %4 to %5, %6.</translation>
    </message>
    <message>
        <source>la valeur du boulier étant affichée</source>
        <translation>with the abacus&apos;s value shown</translation>
    </message>
    <message>
        <source>sans voir la valeur du boulier</source>
        <translation>without seeing the abacus&apos;s value</translation>
    </message>
    <message>
        <source>Page %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>Bilan de la classe</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Dossier&#xa0;: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Établi le %1</source>
        <translation>Made on %1</translation>
    </message>
    <message>
        <source>Élèves à chaque niveau&#xa0;:</source>
        <translation>Pupils at each level:</translation>
    </message>
    <message numerus="yes">
        <source>A (ont) peut-être besoin d&apos;aide&#xa0;:</source>
        <translation>
            <numerusform>May need help:</numerusform>
            <numerusform>May need help:</numerusform>
        </translation>
    </message>
    <message>
        <source>• %1 (niveau %2, %3)&#xa0;: %4</source>
        <translation>• %1 (level %2, %3): %4</translation>
    </message>
    <message>
        <source>Fiche établie le %1</source>
        <translation>Page made on %1</translation>
    </message>
    <message>
        <source>Tous les niveaux réussis</source>
        <translation>Every level passed</translation>
    </message>
    <message>
        <source>Niveau actuel&#xa0;: %1</source>
        <translation>Level now: %1</translation>
    </message>
    <message>
        <source>Niveaux réussis&#xa0;: aucun pour l&apos;instant.</source>
        <translation>Levels passed: none so far.</translation>
    </message>
    <message>
        <source>Niveau réussi&#xa0;: le niveau 1.</source>
        <translation>Level passed: level 1.</translation>
    </message>
    <message>
        <source>Niveaux réussis&#xa0;: du niveau 1 au niveau %1.</source>
        <translation>Levels passed: from level 1 to level %1.</translation>
    </message>
    <message>
        <source>%1, dont %2 (plus de %3 points).</source>
        <translation>%1, of which %2 (more than %3 points).</translation>
    </message>
    <message numerus="yes">
        <source>%Ln partie(s) notée(s)</source>
        <translation>
            <numerusform>%Ln game recorded</numerusform>
            <numerusform>%Ln games recorded</numerusform>
        </translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Parties jouées, de la première à la dernière</source>
        <translation>Games played, from the first to the last</translation>
    </message>
    <message>
        <source>%1. niveau %2&#xa0;: %3%4</source>
        <translation>%1. level %2: %3%4</translation>
    </message>
    <message>
        <source> — réussie</source>
        <translation> — passed</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est un lien symbolique&#xa0;: le bilan ne s&apos;écrit pas à travers un lien. Choisissez un autre nom.</source>
        <translation>“%1” is a symbolic link: the overview is not written through a link. Choose another name.</translation>
    </message>
    <message>
        <source>Le bilan ne peut pas s&apos;écrire dans le dossier des élèves («&#xa0;%1&#xa0;»)&#xa0;: il y passerait pour un élève. Choisissez un autre dossier.</source>
        <translation>The overview cannot be written in the pupils&apos; folder (“%1”): it would pass for a pupil there. Choose another folder.</translation>
    </message>
    <message>
        <source>Fiche de %1</source>
        <translation>%1’s page</translation>
    </message>
    <message>
        <source>Le bilan s&apos;écrit dans un fichier .pdf ou .csv, pas dans «&#xa0;%1&#xa0;».</source>
        <translation>The overview is written to a .pdf or .csv file, not to “%1”.</translation>
    </message>
    <message>
        <source>La fiche d&apos;un élève s&apos;écrit dans un fichier .pdf, pas dans «&#xa0;%1&#xa0;».</source>
        <translation>A pupil&apos;s page is written to a .pdf file, not to “%1”.</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Enregistré dans «&#xa0;%1&#xa0;».</source>
        <translation>Saved in “%1”.</translation>
    </message>
    <message>
        <source>tous</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Aucune partie enregistrée.</source>
        <translation>No game recorded.</translation>
    </message>
    <message numerus="yes">
        <source>← %Ln partie(s) avant, non montrée(s) ici</source>
        <translation>
            <numerusform>← %Ln game before, not shown here</numerusform>
            <numerusform>← %Ln games before, not shown here</numerusform>
        </translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>passage au niveau suivant</source>
        <translation>next level</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Last game</translation>
    </message>
    <message>
        <source>Meilleur score</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>Parties réussies</source>
        <translation>Games passed</translation>
    </message>
    <message>
        <source>Besoin d&apos;aide</source>
        <translation>Needs help</translation>
    </message>
    <message>
        <source>Fichier modifié le</source>
        <translation>File changed on</translation>
    </message>
    <message>
        <source>Remarque</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Rythme</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Dernière partie : niveau</source>
        <translation>Last game: level</translation>
    </message>
    <message>
        <source>Dernière partie : points</source>
        <translation>Last game: points</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ligne(s) qui ne sont pas des résultats ont été ignorée(s).</source>
        <translation>
            <numerusform>%Ln line that is not a result was ignored.</numerusform>
            <numerusform>%Ln lines that are not results were ignored.</numerusform>
        </translation>
    </message>
    <message>
        <source>• %1 (niveau %2, %3&#xa0;: %4)</source>
        <translation>• %1 (level %2, %3: %4)</translation>
    </message>
    <message numerus="yes">
        <source>et %Ln autre(s).</source>
        <translation>
            <numerusform>and %Ln other.</numerusform>
            <numerusform>and %Ln others.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fiche d&apos;%1</source>
        <translation>%1’s page</translation>
    </message>
    <message>
        <source>Bilan de la classe — %1</source>
        <translation>Class overview — %1</translation>
    </message>
    <message numerus="yes">
        <source>Erreurs fréquentes (%Ln dernière(s) partie(s))</source>
        <translation>
            <numerusform>Frequent mistakes (last game)</numerusform>
            <numerusform>Frequent mistakes (last %Ln games)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombres les plus manqués&#xa0;: %1.</source>
        <translation>Numbers missed most: %1.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Même nom que «&#xa0;%1&#xa0;»&#xa0;: deux élèves dont les noms ne diffèrent que par les majuscules.</source>
        <translation>Same name as “%1”: two pupils whose names differ only in capital letters.</translation>
    </message>
</context>
<context>
    <name>bilan::FenetreBilan</name>
    <message>
        <source>Bilan de la classe</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Lecture des fichiers des élèves</source>
        <translation>Reading the pupils&apos; files</translation>
    </message>
    <message>
        <source>%v élèves lus sur %m</source>
        <translation>%v pupils read of %m</translation>
    </message>
    <message>
        <source>Élèves à chaque niveau :</source>
        <translation>Pupils at each level:</translation>
    </message>
    <message>
        <source>Tableau de la classe</source>
        <translation>Class table</translation>
    </message>
    <message>
        <source>Enregistrer en PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Exporter pour un tableur…</source>
        <translation>Export for a spreadsheet…</translation>
    </message>
    <message>
        <source>Enregistrer la fiche de l&apos;élève en PDF…</source>
        <translation>Save the pupil&apos;s page as PDF…</translation>
    </message>
    <message>
        <source>Dossier lu&#xa0;: %1</source>
        <translation>Folder read: %1</translation>
    </message>
    <message>
        <source>Lecture des fichiers des élèves…</source>
        <translation>Reading the pupils&apos; files…</translation>
    </message>
    <message>
        <source>Aucun élève dans le dossier.</source>
        <translation>No pupil in the folder.</translation>
    </message>
    <message>
        <source>Enregistrer le bilan en PDF</source>
        <translation>Save the overview as PDF</translation>
    </message>
    <message>
        <source>Bilan de la classe.pdf</source>
        <translation>Class overview.pdf</translation>
    </message>
    <message>
        <source>Exporter le bilan pour un tableur</source>
        <translation>Export the overview for a spreadsheet</translation>
    </message>
    <message>
        <source>Bilan de la classe.csv</source>
        <translation>Class overview.csv</translation>
    </message>
    <message>
        <source>Fichiers pour tableur (*.csv)</source>
        <translation>Spreadsheet files (*.csv)</translation>
    </message>
    <message>
        <source>Écriture de «&#xa0;%1&#xa0;»…</source>
        <translation>Writing “%1”…</translation>
    </message>
    <message>
        <source>Enregistrer la fiche de l&apos;élève en PDF</source>
        <translation>Save the pupil&apos;s page as PDF</translation>
    </message>
</context>
<context>
    <name>bilan::GraphiqueProgression</name>
    <message>
        <source>Progression de l&apos;élève</source>
        <translation>The pupil&apos;s progress</translation>
    </message>
</context>
<context>
    <name>bilan::GraphiqueRepartition</name>
    <message>
        <source>Élèves à chaque niveau</source>
        <translation>Pupils at each level</translation>
    </message>
</context>
<context>
    <name>commande</name>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Affiche la version du programme.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>Écrit le bilan de la classe dans FICHIER, en PDF ou pour un tableur (CSV) selon son extension (.pdf ou .csv), sans ouvrir de fenêtre.</source>
        <translation>Writes the class overview to FICHIER, as PDF or for a spreadsheet (CSV) by its extension (.pdf or .csv), with no window.</translation>
    </message>
    <message>
        <source>Avec --bilan FICHIER.pdf : écrit la fiche d&apos;un seul élève, NOM, pour ses parents (aucun autre élève n&apos;y figure).</source>
        <translation>With --bilan FICHIER.pdf: writes the page of one pupil, NOM, for their parents (no other pupil is on it).</translation>
    </message>
    <message>
        <source>Prend les fichiers des élèves dans DOSSIER (au lieu de Eleves/MIRVO ou du dossier fixé par l&apos;établissement).</source>
        <translation>Takes the pupils&apos; files from DOSSIER (instead of Eleves/MIRVO or the folder set by the school).</translation>
    </message>
    <message>
        <source>Lève les verrous fixés par l&apos;établissement (menus des niveaux, paramètres individuels, bilan de la classe) pour cette fois.</source>
        <translation>Lifts the locks set by the school (level menus, own settings, class overview) for this once.</translation>
    </message>
    <message>
        <source>Option inconnue : %1.</source>
        <translation>Unknown option: %1.</translation>
    </message>
    <message>
        <source>Il manque le nom de l&apos;élève après --eleve.</source>
        <translation>The pupil&apos;s name is missing after --eleve.</translation>
    </message>
    <message>
        <source>Il manque le nom du fichier après --bilan (un fichier .pdf ou .csv).</source>
        <translation>The file name is missing after --bilan (a .pdf or .csv file).</translation>
    </message>
    <message>
        <source>Il manque le nom du dossier des élèves après --dossier.</source>
        <translation>The pupils&apos; folder is missing after --dossier.</translation>
    </message>
    <message>
        <source>La ligne de commande n&apos;est pas comprise.</source>
        <translation>The command line is not understood.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 ».</source>
        <translation>Unexpected argument: “%1”.</translation>
    </message>
    <message>
        <source>Un seul dossier à la fois après --dossier.</source>
        <translation>One folder at a time after --dossier.</translation>
    </message>
    <message>
        <source>Un seul fichier à la fois après --bilan.</source>
        <translation>One file at a time after --bilan.</translation>
    </message>
    <message>
        <source>Le bilan s&apos;écrit dans un fichier .pdf ou .csv, pas dans « %1 ».</source>
        <translation>The overview is written to a .pdf or .csv file, not to “%1”.</translation>
    </message>
    <message>
        <source>--eleve va avec --bilan FICHIER.pdf : tavelune --bilan FICHIER.pdf --eleve NOM.</source>
        <translation>--eleve goes with --bilan FICHIER.pdf: tavelune --bilan FICHIER.pdf --eleve NOM.</translation>
    </message>
    <message>
        <source>Un seul élève à la fois après --eleve.</source>
        <translation>One pupil at a time after --eleve.</translation>
    </message>
    <message>
        <source>La fiche d&apos;un élève s&apos;écrit dans un fichier .pdf, pas dans « %1 ».</source>
        <translation>A pupil&apos;s page is written to a .pdf file, not to “%1”.</translation>
    </message>
    <message>
        <source>Aucun élève nommé «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;».
</source>
        <translation>No pupil named “%1” in “%2”.
</translation>
    </message>
    <message>
        <source>Bilan de %1 écrit dans «&#xa0;%2&#xa0;».
</source>
        <translation>Overview of %1 written to “%2”.
</translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s)</source>
        <translation>
            <numerusform>%Ln pupil</numerusform>
            <numerusform>%Ln pupils</numerusform>
        </translation>
    </message>
    <message>
        <source>
Voir « tavelune --help ».
</source>
        <translation>
See “tavelune --help”.
</translation>
    </message>
    <message>
        <source>Inscrit les élèves de la liste de classe LISTE (un nom par ligne, ou un tableau CSV dont la ligne d&apos;en-tête nomme les colonnes Nom et Prénom), sans ouvrir de fenêtre, puis dit ce qui a été fait. Un élève déjà inscrit est gardé tel quel.</source>
        <translation>Registers the pupils of the class list LISTE (one name a line, or a CSV table whose header line names the columns Nom and Prénom), without opening a window, then says what was done. A pupil already registered is kept as is.</translation>
    </message>
    <message>
        <source>Il manque le nom de la liste de classe après --inscrire.</source>
        <translation>The name of the class list is missing after --inscrire.</translation>
    </message>
    <message>
        <source>Une seule chose à la fois : --bilan ou --inscrire.</source>
        <translation>One thing at a time: --bilan or --inscrire.</translation>
    </message>
    <message>
        <source>Une seule liste à la fois après --inscrire.</source>
        <translation>One list at a time after --inscrire.</translation>
    </message>
    <message>
        <source>La colonne des noms n&apos;est pas reconnue dans «&#xa0;%1&#xa0;» (en-têtes&#xa0;: %2). Nommez-la «&#xa0;Nom&#xa0;» et celle des prénoms «&#xa0;Prénom&#xa0;», ou inscrivez la classe depuis le menu Fichier, qui demande les colonnes.
</source>
        <translation>The column of the last names is not recognised in “%1” (headers: %2). Name it “Nom” and the one of the first names “Prénom”, or register the class from the File menu, which asks for the columns.
</translation>
    </message>
    <message>
        <source>Dossier de la classe&#xa0;: %1
%2
</source>
        <translation>Class folder: %1
%2
</translation>
    </message>
    <message>
        <source>Aucun dossier d&apos;élèves ici&#xa0;: «&#xa0;%1&#xa0;» n&apos;existe pas. Indiquez le dossier de la classe avec --dossier.
</source>
        <translation>No pupils&apos; folder here: “%1” does not exist. Give the class folder with --dossier.
</translation>
    </message>
    <message>
        <source>%1 écrite dans «&#xa0;%2&#xa0;».
</source>
        <translation>%1 written to “%2”.
</translation>
    </message>
    <message>
        <source>Utilisation : tavelune [options]</source>
        <translation>Usage: tavelune [options]</translation>
    </message>
    <message>
        <source>Tavelune apprend à lire et à placer les nombres sur un boulier chinois.</source>
        <translation>Tavelune teaches how to read and set numbers on a Chinese abacus.</translation>
    </message>
    <message>
        <source>Sans option, le programme ouvre sa fenêtre. Les fichiers des élèves sont dans le dossier donné par --dossier, sinon dans celui que fixe l&apos;établissement (%1), sinon dans Eleves/MIRVO sous TAVELUNE_DOSSIER, sinon sous %2 quand il y en a un et que le dossier courant n&apos;en a pas, ou quand le dossier courant est celui du programme, sinon sous le dossier courant.</source>
        <translation>With no option, the program opens its window. The pupils&apos; files are in the folder given by --dossier, else in the one the school sets (%1), else in Eleves/MIRVO under TAVELUNE_DOSSIER, else under %2 when there is one and the current folder has none, or when the current folder is the program&apos;s, else under the current folder.</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Options:</translation>
    </message>
</context>
<context>
    <name>fichierresultats</name>
    <message>
        <source>Le fichier de résultats « %1 » est abîmé : sa deuxième ligne devrait donner le niveau en chiffres, mais elle contient « %2 ».</source>
        <translation>The results file “%1” is damaged: its second line should give the level in digits, but it holds “%2”.</translation>
    </message>
    <message>
        <source>rien</source>
        <translation>nothing</translation>
    </message>
</context>
<context>
    <name>fichiers</name>
    <message>
        <source>Le disque est plein : impossible d&apos;enregistrer le fichier « %1 ». Le fichier précédent est gardé tel quel. Libérez de la place puis recommencez.</source>
        <translation>The disk is full: the file “%1” cannot be saved. The previous file is kept as it was. Free some space and try again.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » dépasse la taille permise : il n&apos;a pas été enregistré et le fichier précédent est gardé tel quel.</source>
        <translation>The file “%1” is over the size allowed: it was not saved and the previous file is kept as it was.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier « %1 » : on ne peut pas écrire dans ce dossier.</source>
        <translation>The file “%1” cannot be saved: this folder cannot be written to.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier « %1 » : le dossier n&apos;existe pas ou plus (une clé USB retirée ?).</source>
        <translation>The file “%1” cannot be saved: the folder does not exist or no longer (a USB key pulled out?).</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier « %1 » : le disque signale une erreur d&apos;écriture. Vérifiez la clé USB ou le disque.</source>
        <translation>The file “%1” cannot be saved: the disk reports a write error. Check the USB key or the disk.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier « %1 ». Vérifiez que le dossier existe, qu&apos;on peut y écrire et qu&apos;il reste de la place.</source>
        <translation>The file “%1” cannot be saved. Check that the folder exists, can be written to and has space left.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %1 ».</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le fichier « %1 » : un autre ordinateur garde le dossier de la classe occupé. Réessayez dans un moment.</source>
        <translation>The file “%1” cannot be saved: another computer keeps the class&apos;s folder busy. Try again in a moment.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » a été écrit, mais le disque signale une erreur : il pourrait ne pas être gardé. Vérifiez la clé USB ou le disque.</source>
        <translation>The file “%1” was written, but the disk reports an error: it may not be kept. Check the USB key or the disk.</translation>
    </message>
</context>
<context>
    <name>inscription</name>
    <message>
        <source>La liste «&#xa0;%1&#xa0;» n&apos;existe pas.</source>
        <translation>The list “%1” does not exist.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est trop gros pour une liste de classe.</source>
        <translation>“%1” is too big for a class list.</translation>
    </message>
    <message>
        <source>La liste «&#xa0;%1&#xa0;» ne peut pas être lue.</source>
        <translation>The list “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Aucun élève inscrit.</source>
        <translation>No pupil registered.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) inscrit(s).</source>
        <translation>
            <numerusform>%Ln pupil registered.</numerusform>
            <numerusform>%Ln pupils registered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) déjà inscrit(s), gardé(s) tel(s) quel(s).</source>
        <translation>
            <numerusform>%Ln pupil already registered, kept as is.</numerusform>
            <numerusform>%Ln pupils already registered, kept as they are.</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1&#xa0;: %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) non inscrit(s)&#xa0;:</source>
        <translation>
            <numerusform>%Ln pupil not registered:</numerusform>
            <numerusform>%Ln pupils not registered:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln élève(s) n&apos;a (n&apos;ont) pas pu être inscrit(s)&#xa0;:</source>
        <translation>
            <numerusform>%Ln pupil could not be registered:</numerusform>
            <numerusform>%Ln pupils could not be registered:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>le dossier « %1 » ne peut pas être créé</source>
        <translation>the folder “%1” cannot be created</translation>
    </message>
    <message>
        <source>le fichier « %1 » ne peut pas être créé</source>
        <translation>the file “%1” cannot be created</translation>
    </message>
    <message>
        <source>un autre ordinateur le garde trop longtemps</source>
        <translation>another computer keeps it too long</translation>
    </message>
    <message>
        <source>le fichier « %1 » ne peut pas être écrit (disque plein ?)</source>
        <translation>the file “%1” cannot be written (disk full?)</translation>
    </message>
</context>
<context>
    <name>listeClasse</name>
    <message>
        <source>un caractère qu&apos;une clé USB ne peut pas garder (? &quot; * &lt; &gt; | :, un point à la fin ou un nom réservé comme CON, NUL, COM1)</source>
        <translation>a character a USB key cannot keep (? &quot; * &lt; &gt; | :, a dot at the end or a reserved name such as CON, NUL, COM1)</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>un caractère qu&apos;un nom de fichier ne peut pas contenir (/ ou \)</source>
        <translation>a character a file name cannot hold (/ or \)</translation>
    </message>
    <message>
        <source>un caractère invisible</source>
        <translation>an invisible character</translation>
    </message>
    <message>
        <source>nom réservé par le programme</source>
        <translation>name kept for the program</translation>
    </message>
    <message>
        <source>nom refusé</source>
        <translation>name refused</translation>
    </message>
    <message>
        <source>Colonne %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>deux fois dans la liste</source>
        <translation>twice in the list</translation>
    </message>
    <message>
        <source>le même nom qu&apos;«&#xa0;%1&#xa0;», en d&apos;autres lettres majuscules ou minuscules</source>
        <translation>the same name as “%1”, in other capital or small letters</translation>
    </message>
</context>
<context>
    <name>noms</name>
    <message>
        <source>Ce nom commence ou finit par un espace. Enlève-le puis recommence.</source>
        <translation>This name starts or ends with a space. Remove it and try again.</translation>
    </message>
    <message>
        <source>Ce nom contient un caractère invisible. Retape-le puis recommence.</source>
        <translation>This name holds an invisible character. Type it again and try again.</translation>
    </message>
    <message>
        <source>Le nom « %1 » est déjà inscrit, peut-être depuis un autre ordinateur. Choisis-le dans la liste.</source>
        <translation>The name “%1” is already registered, maybe from another computer. Choose it in the list.</translation>
    </message>
    <message>
        <source>Inscrire nouveau joueur ici.</source>
        <translation>Register new player here.</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>Who plays?</translation>
    </message>
    <message>
        <source>Ce nom est déjà inscrit : choisis ton nom dans la liste.</source>
        <translation>This name is already here: choose your name in the list.</translation>
    </message>
    <message>
        <source>%1 est déjà inscrit(e) : choisis ton nom dans la liste.</source>
        <translation>%1 is already here: choose your name in the list.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir le signe « %1 ». Enlève-le puis recommence.</source>
        <translation>A name cannot have the sign “%1” in it. Take it out and try again.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas finir par un point.</source>
        <translation>A name cannot end with a full stop.</translation>
    </message>
    <message>
        <source>Ce nom est réservé par l&apos;ordinateur. Choisis-en un autre.</source>
        <translation>The computer keeps this name for itself. Choose another one.</translation>
    </message>
</context>
<context>
    <name>textes</name>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nombre à placer</source>
        <translation>Number to set</translation>
    </message>
    <message>
        <source>Valeur du boulier</source>
        <translation>Abacus&apos;s value</translation>
    </message>
    <message>
        <source>La réponse</source>
        <translation>The answer</translation>
    </message>
    <message>
        <source>C&apos;est fini pour cette fois.</source>
        <translation>That&apos;s all for this time.</translation>
    </message>
    <message numerus="yes">
        <source>Tu as %n point(s).</source>
        <translation>
            <numerusform>You have %n point.</numerusform>
            <numerusform>You have %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Les résultats de %1 n&apos;ont pas pu être enregistrés.</source>
        <translation>%1&apos;s results could not be saved.</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Bravo ! Tu as réussi le dernier niveau.</source>
        <translation>Well done! You have passed the last level.</translation>
    </message>
    <message>
        <source>Bravo ! Tu passes au niveau %1.</source>
        <translation>Well done! You go up to level %1.</translation>
    </message>
    <message>
        <source>Tu as %1.</source>
        <translation>You have %1.</translation>
    </message>
    <message>
        <source> Continue à t&apos;entraîner !</source>
        <translation> Keep practising!</translation>
    </message>
    <message numerus="yes">
        <source> Encore %n pour réussir le dernier niveau.</source>
        <translation>
            <numerusform> %n more to pass the last level.</numerusform>
            <numerusform> %n more to pass the last level.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Encore %n pour passer au niveau %1.</source>
        <translation>
            <numerusform> %n more to reach level %1.</numerusform>
            <numerusform> %n more to reach level %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> et %n autres</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le(s) nombre(s) à revoir : %1.</source>
        <translation>
            <numerusform>Number to practise again: %1.</numerusform>
            <numerusform>Numbers to practise again: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>C&apos;est fait : tu as revu tes erreurs.</source>
        <translation>Done: you have gone over your mistakes.</translation>
    </message>
    <message>
        <source>Le journal des réponses de %1 n&apos;a pas pu être écrit : %2. Les résultats ne sont pas concernés. Ce message ne sera plus montré avant le prochain démarrage.</source>
        <translation>The answer journal of %1 could not be written: %2. The results are not affected. This message will not show again before the next start.</translation>
    </message>
</context>
</TS>
