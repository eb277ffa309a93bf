<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>Niebieski przycisk</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Żółty przycisk</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Zielony przycisk</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Czerwony przycisk</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1: %2 lub klawiatura numeryczna %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>Wesoła buzia</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Smutna buzia</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Zwykła buzia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Poziom 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Poziom 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Poziom 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Poziom 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>Gra 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>Gra 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>Gra 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>Rozpocznij lub zatrzymaj grę: Enter</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1: przejdź tu klawiszem Tab, potem Spacja</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>informacje (pomoc: F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>informacje (przejdź tu klawiszem Tab, potem Spacja)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>START</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>GRA</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>POZIOM</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>Klawisz %1</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>%n kolor w grze 1</numerusform>
            <numerusform>%n kolory w grze 1</numerusform>
            <numerusform>%n kolorów w grze 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>Rozpoczyna lub zatrzymuje grę, Enter</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>Jeden gracz powtarza sekwencję</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>Każdy gracz powtarza sekwencję i dodaje kolor</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>Od dwóch do czterech graczy, każdy ma swój kolor</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>Najlepszy wynik w grze %1: 1 kolor.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>Najlepszy wynik w grze %1: %n kolor.</numerusform>
            <numerusform>Najlepszy wynik w grze %1: %n kolory.</numerusform>
            <numerusform>Najlepszy wynik w grze %1: %n kolorów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>Cała sekwencja powtórzona.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>Wygrana!</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>Za późno, koniec gry.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>Zły kolor, koniec gry.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 odpada, za późno.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 odpada, zły kolor.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1 wygrywa.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>Poziom 4, poziomy od 1 do 3 niedostępne.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>Poziomy od 1 do 4 dostępne.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>Zasady trzech gier, F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>Najlepsze wyniki i odnośniki</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>Gra pamięciowa</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>Powtarzaj rosnącą sekwencję świateł i dźwięków na czterech kolorowych przyciskach</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>pamięć;kolory;sekwencja;dźwięki;światła;przyciski;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>Gra pamięciowa ze światłami i dźwiękami na czterech kolorowych przyciskach</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala ćwiczy pamięć wzrokową i słuchową. Plansza ma cztery kolorowe przyciski: niebieski, żółty, zielony i czerwony, każdy z własnym dźwiękiem. Komputer zapala przyciski jeden po drugim, a gracze powtarzają kolory, klikając przyciski, mając pięć sekund na każdy kolor. Buzia na środku planszy uśmiecha się po wygranej i marszczy brwi po błędzie.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>Do wyboru są trzy gry:</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>Gra 1: jeden gracz powtarza sekwencję, która w każdej turze rośnie o jeden kolor, aż do 8, 14, 20 lub 31 kolorów zależnie od poziomu, coraz szybciej.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>Gra 2: komputer podaje tylko pierwszy kolor; każdy gracz powtarza sekwencję i dodaje własny kolor.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>Gra 3: każdy gracz ma swój kolor; kolor pominięty lub spóźniony odpada, a wygrywa ostatni pozostały kolor.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>Najlepszy wynik każdej gry jest zapamiętywany na następny raz.</translation>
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
        <translation>Korvala to gra pamięciowa z kolorami i dźwiękami na twój komputer: plansza zapala swoje kolorowe przyciski i odtwarza ich dźwięki jeden po drugim, a ty powtarzasz je w tej samej kolejności.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>Ta gra ćwiczy twoją pamięć wzrokową i słuchową. Każda gra zaczyna się, gdy klikniesz przycisk START.</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>Wybór gry na 1. Gra jedna osoba. Celem jest powtórzenie sekwencji zagranej przez komputer.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala zaczyna od jednego koloru. Powtórz go, klikając w niego. Potem Korvala gra ponownie ten pierwszy kolor i dodaje kolejny. Powtórz te 2 kolory po kolei. Następnie Korvala gra 2 pierwsze kolory i dodaje jeszcze jeden. Graj dalej, dopóki potrafisz bezbłędnie powtórzyć każdą sekwencję.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>Pełna sekwencja ma 8 kolorów na poziomie 1, 14 na poziomie 2, 20 na poziomie 3 i 31 na poziomie 4. Po 5., 9. i 13. kolorze Korvala gra szybciej.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>Powtarzając sekwencję, masz 5 sekund na kliknięcie każdego koloru.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>Wygrywasz, gdy bez błędu powtórzysz całą sekwencję wybranego poziomu. Przegrywasz, gdy klikniesz zły kolor albo gdy między dwoma kolorami czekasz dłużej, niż wolno.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>Wybór gry na 2. Poziom sam zmienia się na 4. Może grać razem jedna osoba lub więcej. Celem jest ułożenie coraz dłuższej sekwencji kolorów, aż do 31.</translation>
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
        <translation>Korvala podaje TYLKO pierwszy kolor sekwencji. Pierwszy gracz go powtarza i dodaje kolejny. Następny gracz powtarza 2 pierwsze kolory i dodaje jeden. Tak każdy po kolei powtarza całą sekwencję i dodaje kolor. Kto pomyli się przy powtarzaniu, odpada. Wtedy gra zaczyna się od nowa z pozostałymi graczami. Wygrywa ostatni gracz, który zostanie w grze. Kto zdoła powtórzyć najdłuższą sekwencję, 31 kolorów, też wygrywa.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>Oczywiście można grać samemu, ale jest to mniej ciekawe, bo można wymyślić bardzo powtarzalną sekwencję. Ale… nawet z powtarzalną sekwencją dojście do 31 kolorów wcale nie jest łatwe!</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>Tak jak w grze 1, każdy gracz ma 5 sekund na powtórzenie każdego koloru sekwencji.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>Wybór gry na 3. Poziom sam zmienia się na 4. Mogą grać razem dwie, trzy lub cztery osoby. Najdłuższa sekwencja ma 31 kolorów. Każdy gracz wybiera jeden kolor i klika TYLKO w niego. Gra się jak w grze 1, tylko każdy klika swój kolor we właściwym miejscu sekwencji.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>Kto nie kliknie swojego koloru we właściwym momencie, odpada, a razem z nim jego kolor. Kto czeka z kliknięciem dłużej niż 5 sekund, także odpada. Wtedy Korvala zaczyna nową sekwencję z pozostałymi kolorami.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>Wygrywa ostatni kolor w grze i jego gracz!</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>W trzy osoby zacznijcie grę jak zwykle, ale NIE ODPOWIADAJCIE na pierwszy kolor, który zagra Korvala. Ten kolor odpada, a trzech graczy gra trzema pozostałymi kolorami.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>W dwie osoby każdy gracz wybiera dwa kolory i gra obydwoma. Jeśli jeden z nich odpadnie, gra dalej drugim.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>Miłej zabawy!</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>Gra %1:</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>autor: %1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>Grupa %1: Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>Gra %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n kolor</numerusform>
            <numerusform>%n kolory</numerusform>
            <numerusform>%n kolorów</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
</context>
</TS>
