<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>Tasto blu</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Tasto giallo</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Tasto verde</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Tasto rosso</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1: %2 o tastierino numerico %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>Faccina felice</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Faccina triste</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Faccina neutra</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Livello 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Livello 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Livello 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Livello 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>Gioco 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>Gioco 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>Gioco 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>Inizia o ferma una partita: Invio</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1: arrivaci con Tab, poi Spazio</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>info (aiuto: F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>info (arrivaci con Tab, poi Spazio)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>VIA</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>GIOCO</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>Tasto %1</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>%n colore nel gioco 1</numerusform>
            <numerusform>%n colori nel gioco 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>Inizia o ferma una partita, Invio</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>Un giocatore ripete la sequenza</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>Ogni giocatore ripete la sequenza e aggiunge un colore</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>Da due a quattro giocatori, un colore ciascuno</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Il blu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Il giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Il verde</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Il rosso</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>Miglior punteggio del gioco %1: 1 colore.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>Miglior punteggio del gioco %1: %n colore.</numerusform>
            <numerusform>Miglior punteggio del gioco %1: %n colori.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>Sequenza ripetuta per intero.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>Troppo tardi, partita finita.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>Colore sbagliato, partita finita.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 è eliminato, troppo tardi.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 è eliminato, colore sbagliato.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1 vince.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>Livello 4, livelli da 1 a 3 non disponibili.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>Livelli da 1 a 4 disponibili.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>Regole dei tre giochi, F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>Migliori punteggi e link</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>Gioco di memoria</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>Ripeti una sequenza crescente di luci e suoni su quattro tasti colorati</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>memoria;colori;sequenza;suoni;luci;tasti;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>Gioco di memoria con luci e suoni su quattro tasti colorati</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala allena la memoria visiva e uditiva. Il tabellone ha quattro tasti colorati, blu, giallo, verde e rosso, ognuno con il suo suono. Il computer accende i tasti uno dopo l’altro e i giocatori ripetono i colori facendo clic sui tasti, con cinque secondi per ogni colore. Una faccina al centro del tabellone sorride quando si vince e si imbroncia a ogni errore.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>Ci sono tre giochi:</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>Gioco 1: un giocatore ripete una sequenza che cresce di un colore a ogni turno, fino a 8, 14, 20 o 31 colori secondo il livello, sempre più veloce.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>Gioco 2: il computer dà solo il primo colore; ogni giocatore ripete la sequenza e aggiunge un colore suo.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>Gioco 3: ogni giocatore ha il suo colore; un colore mancato o in ritardo è eliminato, e vince l’ultimo colore rimasto.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>Il miglior punteggio di ogni gioco resta salvato da una volta all’altra.</translation>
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
        <translation>Korvala è un gioco di memoria con colori e suoni per il tuo computer: il tabellone accende i suoi tasti colorati e ne fa sentire i suoni uno dopo l’altro, e tu li ripeti nello stesso ordine.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>Questo gioco allena la tua memoria visiva e la tua memoria uditiva. Ogni partita comincia quando fai clic sul pulsante VIA.</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>Selettore del gioco su 1. Gioca una sola persona. Lo scopo è ripetere la sequenza suonata dal computer.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala comincia con un solo colore. Ripetilo facendo clic su di esso. Poi Korvala risuona questo primo colore e ne aggiunge uno. Ripeti questi 2 colori in ordine. Poi Korvala risuona i primi 2 colori e ne aggiunge un altro. Continua finché riesci a ripetere ogni sequenza senza sbagliare.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>La sequenza completa è di 8 colori al livello 1, 14 al livello 2, 20 al livello 3 e 31 al livello 4. Dopo il 5°, il 9° e il 13° colore, Korvala va più veloce.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>Quando ripeti la sequenza, hai 5 secondi per fare clic su ogni colore.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>Vinci quando ripeti tutta la sequenza del livello scelto senza errori. Perdi se fai clic su un colore sbagliato o se aspetti più del tempo concesso tra due colori.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>Selettore del gioco su 2. Il livello passa da solo a 4. Possono giocare insieme una o più persone. Lo scopo è creare una sequenza di colori sempre più lunga, fino a 31.</translation>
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
        <translation>Korvala dà SOLO il primo colore della sequenza. Il primo giocatore lo ripete e ne aggiunge uno. Il giocatore successivo ripete i primi 2 colori e ne aggiunge uno. A turno, ognuno ripete tutta la sequenza e aggiunge un colore. Chi sbaglia a ripetere la sequenza è eliminato. La partita ricomincia allora con i giocatori rimasti. Vince l’ultimo giocatore rimasto in gioco. Vince anche chi riesce a ripetere la sequenza più lunga, di 31 colori.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>Si può certo giocare da soli, ma il gioco è meno divertente, perché si può inventare una sequenza molto ripetitiva. Però… anche con una sequenza ripetitiva, arrivare a 31 colori non è così facile!</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>Come nel gioco 1, ogni giocatore ha 5 secondi per ripetere ogni colore della sequenza.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>Selettore del gioco su 3. Il livello passa da solo a 4. Possono giocare insieme due, tre o quattro persone. La sequenza più lunga è di 31 colori. Ogni giocatore sceglie un colore e fa clic SOLO su quel colore. Si gioca come nel gioco 1, ma ognuno fa clic sul proprio colore al momento giusto della sequenza.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>Chi non fa clic sul proprio colore al momento giusto è eliminato, e con lui il suo colore. Anche chi aspetta più di 5 secondi per fare clic è eliminato. Korvala comincia allora una nuova sequenza con i colori rimasti.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>Vince l’ultimo colore in gioco, con il suo giocatore!</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>In tre, cominciate la partita come sempre ma NON RISPONDETE al primo colore suonato da Korvala. Quel colore è eliminato e i tre giocatori giocano con i tre colori rimasti.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>In due, ogni giocatore sceglie due colori e gioca con entrambi. Se uno dei due è eliminato, continua con l’altro.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>Buon divertimento!</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>Gioco %1:</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>di %1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>Gruppo %1: Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>Gioco %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n colore</numerusform>
            <numerusform>%n colori</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
</context>
</TS>
