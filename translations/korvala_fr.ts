<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>Touche bleue</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Touche jaune</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Touche verte</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Touche rouge</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1 : %2 ou pavé numérique %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>Visage content</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Visage triste</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Visage neutre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>Jeu 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>Jeu 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>Jeu 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>Lancer ou arrêter une partie : Entrée</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1 : Tab jusqu’ici, puis Espace</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>Infos</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>infos (aide : F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>infos (Tab jusqu’ici, puis Espace)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>DÉPART</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>JEU</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>Touche %1 du clavier</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>%n couleur dans le jeu 1</numerusform>
            <numerusform>%n couleurs dans le jeu 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>Lance ou arrête une partie, Entrée</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>Un joueur répète la suite</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>Chaque joueur répète la suite et ajoute une couleur</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>De deux à quatre joueurs, une couleur chacun</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Le bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Le jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Le vert</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Le rouge</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>Meilleur score du jeu %1 : 1 couleur.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>Meilleur score du jeu %1 : %n couleur.</numerusform>
            <numerusform>Meilleur score du jeu %1 : %n couleurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>Toute la suite a été répétée.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>Gagné !</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>Trop tard, partie terminée.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>Mauvaise couleur, partie terminée.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 est éliminé, trop tard.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 est éliminé, mauvaise couleur.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1 gagne.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>Niveau 4, niveaux 1 à 3 indisponibles.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>Niveaux 1 à 4 disponibles.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>Règles des trois jeux, F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>Meilleurs scores et liens</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>Jeu de mémoire</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>Répète une suite de lumières et de sons qui grandit, sur quatre touches de couleur</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>mémoire;couleurs;suite;sons;lumières;touches;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>Jeu de mémoire de lumières et de sons sur quatre touches de couleur</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala entraîne la mémoire des yeux et des oreilles. Le plateau a quatre touches de couleur, bleue, jaune, verte et rouge, chacune avec son propre son. L’ordinateur allume les touches l’une après l’autre et les joueurs répètent les couleurs en cliquant sur les touches, avec cinq secondes pour chaque couleur. Un visage au milieu du plateau sourit quand on gagne et fait la grimace à la moindre erreur.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>Trois jeux au choix :</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>Jeu 1 : un joueur répète une suite qui s’allonge d’une couleur à chaque tour, jusqu’à 8, 14, 20 ou 31 couleurs selon le niveau, de plus en plus vite.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>Jeu 2 : l’ordinateur ne donne que la première couleur ; chaque joueur répète la suite et y ajoute une couleur de son choix.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>Jeu 3 : chaque joueur a sa couleur ; une couleur oubliée ou en retard est éliminée, et la dernière couleur qui reste gagne.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>Le meilleur score de chaque jeu est gardé d’une partie à l’autre.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>LTR</source>
        <comment>the direction the language is written in: RTL for right to left, else LTR</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Korvala is a memory game of colours and tones for your desktop: 
the board lights its coloured pads and sounds their tones one after 
another, and you repeat them in the same order.</source>
        <translation>Korvala est un jeu de mémoire de couleurs et de sons pour ton ordinateur : le plateau allume ses touches de couleur et fait entendre leurs sons l’un après l’autre, et tu les répètes dans le même ordre.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>Ce jeu entraîne ta mémoire des yeux et ta mémoire des oreilles. Chaque partie commence quand tu cliques sur le bouton DÉPART.</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>Sélecteur de jeu sur 1. Un seul joueur joue. Le but est de rejouer la suite jouée par l’ordinateur.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala commence avec une seule couleur. Répète-la en cliquant dessus. Puis Korvala rejoue cette première couleur et en ajoute une. Répète ces 2 couleurs dans l’ordre. Korvala rejoue alors ces 2 premières couleurs et en ajoute encore une. Continue tant que tu arrives à répéter chaque suite sans te tromper.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>La suite complète compte 8 couleurs au niveau 1, 14 au niveau 2, 20 au niveau 3 et 31 au niveau 4. Après la 5e, la 9e et la 13e couleur, Korvala va plus vite.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>Quand tu rejoues la suite, tu as 5 secondes pour cliquer sur chaque couleur.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>Tu gagnes quand tu rejoues toute la suite du niveau choisi sans erreur. Tu perds si tu cliques sur une mauvaise couleur ou si tu attends plus longtemps que le temps permis entre deux couleurs.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>Sélecteur de jeu sur 2. Le niveau passe tout seul à 4. Un ou plusieurs joueurs peuvent jouer ensemble. Le but est de construire une suite de couleurs de plus en plus longue, jusqu’à 31.</translation>
    </message>
    <message>
        <source>Korvala ONLY gives the first color of the sequence.
Then the first player repeats that color and adds one.
The next player repeats the 2 first colors and adds one.
Each player continues repeating the last sequence and adds one.
The player who fails to repeat correctly the last sequence is 
eliminated.
Then restarts the game with the remaining players.
The last player left in the game wins.
If a player succeeds in repeating the longest sequence of 31 
colors, he is also the winner.</source>
        <translation>Korvala donne SEULEMENT la première couleur de la suite. Le premier joueur la répète et en ajoute une. Le joueur suivant répète les 2 premières couleurs et en ajoute une. Chacun à son tour répète toute la suite et ajoute une couleur. Celui qui se trompe en répétant la suite est éliminé. La partie reprend alors avec les joueurs qui restent. Le dernier joueur en jeu gagne. Celui qui réussit à répéter la plus longue suite, 31 couleurs, gagne aussi.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>On peut bien sûr jouer seul, mais le jeu est moins amusant, car on peut alors inventer une suite très répétitive. Mais… même avec une suite répétitive, atteindre 31 couleurs n’est pas si facile !</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>Comme au jeu 1, chaque joueur a 5 secondes pour répéter chaque couleur de la suite.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>Sélecteur de jeu sur 3. Le niveau passe tout seul à 4. Deux, trois ou quatre joueurs peuvent jouer ensemble. La plus longue suite compte 31 couleurs. Chaque joueur choisit une couleur et clique SEULEMENT sur celle-ci. On joue comme au jeu 1, sauf que chaque joueur clique sur sa couleur au bon moment de la suite.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>Le joueur qui ne clique pas sur sa couleur au bon moment est éliminé, et sa couleur avec lui. Celui qui attend plus de 5 secondes pour cliquer est éliminé lui aussi. Korvala commence alors une nouvelle suite avec les couleurs qui restent.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>La dernière couleur en jeu, et son joueur, gagne !</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>À trois joueurs, commencez la partie normalement mais NE RÉPONDEZ PAS à la première couleur jouée par Korvala. Cette couleur est éliminée, et les trois joueurs jouent avec les trois couleurs qui restent.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>À deux joueurs, chaque joueur choisit deux couleurs et joue avec les deux. Si l’une d’elles est éliminée, il continue avec l’autre.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>Bon jeu !</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>Jeu %1 :</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>Groupe %1 : Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>Jeu %1 :</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n couleur</numerusform>
            <numerusform>%n couleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
</TS>
