<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="dialog.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialog.cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="dialog.close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="homeScreen.play">
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message id="homeScreen.getHints">
        <source>Get hints</source>
        <extracomment>Button, about 18 characters. Hints are the currency that pays for help.</extracomment>
        <translation>Zdobądź podpowiedzi</translation>
    </message>
    <message id="homeScreen.exitQuestion">
        <source>Do you want to leave the game?</source>
        <translation>Czy chcesz wyjść z&#xa0;gry?</translation>
    </message>
    <message id="homeScreen.exit">
        <source>Exit</source>
        <extracomment>Button that closes the game, about 10 characters.</extracomment>
        <translation>Wyjdź</translation>
    </message>
    <message id="levelPacksScreen.title">
        <source>Levels</source>
        <extracomment>Header, about 12 characters. A level is a pack of flags.</extracomment>
        <translation>Poziomy</translation>
    </message>
    <message id="levelPacksScreen.taviks">
        <source>Taviks</source>
        <extracomment>A tavik is one flag puzzle. This is the game's own word: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="levelPacksScreen.points">
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message id="levelPacksScreen.start">
        <source>Start</source>
        <extracomment>Small button that opens a level, about 7 characters.</extracomment>
        <translation>Start</translation>
    </message>
    <message id="levelPackScreen.commonTitle">
        <source>Level</source>
        <extracomment>Header. A space and the level's number are appended.</extracomment>
        <translation>Poziom</translation>
    </message>
    <message id="gameplayScreen.showFullAnswer">
        <source>Show the whole answer?</source>
        <translation>Pokazać całą odpowiedź?</translation>
    </message>
    <message id="gameplayScreen.showACorrectAnswer">
        <source>Show one letter of your choice?</source>
        <extracomment>The player then taps the answer box to reveal. Two lines of about 22 characters.</extracomment>
        <translation>Odkryć jedną wybraną literę?</translation>
    </message>
    <message id="gameplayScreen.removeLetters">
        <source>Remove up to three wrong letters?</source>
        <extracomment>Takes letters that are not in the answer off the keypad. Two lines of about 22 characters.</extracomment>
        <translation>Usunąć do trzech błędnych liter?</translation>
    </message>
    <message id="gameplayScreen.showFirstClue">
        <source>Show a clue about this country?</source>
        <extracomment>A clue is a sentence about the country. Use another word than for the hints that pay for it.</extracomment>
        <translation>Pokazać wskazówkę o&#xa0;tym kraju?</translation>
    </message>
    <message id="gameplayScreen.showSecondClue">
        <source>Show a second clue?</source>
        <translation>Pokazać drugą wskazówkę?</translation>
    </message>
    <message id="gameplayScreen.cost">
        <source>Cost</source>
        <extracomment>Begins the line "Cost : 3 hints".</extracomment>
        <translation>Koszt</translation>
    </message>
    <message id="gameplayScreen.hints">
        <source>hints</source>
        <extracomment>Ends the line "Cost : 3 hints". The form must suit 2, 3, 4 and 15.</extracomment>
        <translation>podpowiedzi</translation>
    </message>
    <message id="gameplayScreen.askFriends">
        <source>Ask your friends for help</source>
        <translation>Poproś znajomych o&#xa0;pomoc</translation>
    </message>
    <message id="gameplayScreen.notEnoughHints">
        <source>Not enough hints</source>
        <extracomment>Headline above gameplayScreen.visitOurStore.</extracomment>
        <translation>Za mało podpowiedzi</translation>
    </message>
    <message id="gameplayScreen.visitOurStore">
        <source>Want to get some more for free?</source>
        <extracomment>Follows "Not enough hints". OK opens the free hints screen; nothing is sold.</extracomment>
        <translation>Chcesz zdobyć więcej gratis?</translation>
    </message>
    <message id="gameplayScreen.newHint">
        <source>You earned a hint!</source>
        <extracomment>Toast after a right answer, at most 45 characters.</extracomment>
        <translation>Zdobywasz podpowiedź!</translation>
    </message>
    <message id="gameplayScreen.wrongAnswer">
        <source>That's not it. Try again!</source>
        <extracomment>Toast, at most 45 characters.</extracomment>
        <translation>To nie to. Spróbuj jeszcze raz!</translation>
    </message>
    <message id="gameplayScreen.almostGoodToast">
        <source>So close! Check your spelling.</source>
        <extracomment>Toast after a nearly right answer, at most 45 characters.</extracomment>
        <translation>Prawie! Sprawdź pisownię.</translation>
    </message>
    <message id="gameplayScreen.non-matching_removed">
        <source>No wrong letters left to remove.</source>
        <extracomment>Toast when the keypad has no wrong letter left to take away, at most 45 characters.</extracomment>
        <translation>Nie ma już błędnych liter do usunięcia.</translation>
    </message>
    <message id="gameplayScreen.delicious">
        <source>Delicious</source>
        <extracomment>This and the next fifteen texts praise a right answer. Any sixteen different exclamations of up to 15 characters will do. They are shown in capitals with "!" appended, so Spanish starts with "¡" and French ends with a no-break space.</extracomment>
        <translation>Wybornie</translation>
    </message>
    <message id="gameplayScreen.tasty">
        <source>Tasty</source>
        <translation>Pięknie</translation>
    </message>
    <message id="gameplayScreen.cool">
        <source>Cool</source>
        <translation>Ekstra</translation>
    </message>
    <message id="gameplayScreen.nice">
        <source>Nice</source>
        <translation>Nieźle</translation>
    </message>
    <message id="gameplayScreen.congrats">
        <source>Congrats</source>
        <translation>Gratulacje</translation>
    </message>
    <message id="gameplayScreen.super">
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message id="gameplayScreen.perfect">
        <source>Perfect</source>
        <translation>Perfekcyjnie</translation>
    </message>
    <message id="gameplayScreen.great">
        <source>Great</source>
        <translation>Świetnie</translation>
    </message>
    <message id="gameplayScreen.divine">
        <source>Divine</source>
        <translation>Bosko</translation>
    </message>
    <message id="gameplayScreen.amazing">
        <source>Amazing</source>
        <translation>Niesamowicie</translation>
    </message>
    <message id="gameplayScreen.goodjob">
        <source>Good job</source>
        <translation>Dobra robota</translation>
    </message>
    <message id="gameplayScreen.welldone">
        <source>Well done</source>
        <translation>Brawo</translation>
    </message>
    <message id="gameplayScreen.awesome">
        <source>Awesome</source>
        <translation>Rewelacja</translation>
    </message>
    <message id="gameplayScreen.impressive">
        <source>Impressive</source>
        <translation>Imponująco</translation>
    </message>
    <message id="gameplayScreen.remarkable">
        <source>Remarkable</source>
        <translation>Znakomicie</translation>
    </message>
    <message id="gameplayScreen.excellent">
        <source>Excellent</source>
        <translation>Doskonale</translation>
    </message>
    <message id="levelup.title">
        <source>Level up!</source>
        <extracomment>Large headline when a new level opens, about 16 characters.</extracomment>
        <translation>Nowy poziom!</translation>
    </message>
    <message id="levelup.summary">
        <source>You passed Level {0}</source>
        <extracomment>{0} is the number of the level before the one that opened. It may still have unsolved flags, so avoid "completed".</extracomment>
        <translation>Poziom {0} zaliczony</translation>
    </message>
    <message id="levelup.description">
        <source>The next level is open, with {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 2. About 45 characters.</extracomment>
        <translation>Czeka kolejny poziom i&#xa0;{0} podpowiedzi gratis.</translation>
    </message>
    <message id="levelup.continue">
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message id="settingsScreen.title">
        <source>Settings</source>
        <extracomment>Header, about 12 characters.</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message id="settingsScreen.social">
        <source>Social</source>
        <extracomment>Title above statistics, high scores and Facebook.</extracomment>
        <translation>Społeczność</translation>
    </message>
    <message id="settingsScreen.media">
        <source>Media</source>
        <extracomment>Title above sound, vibration and language.</extracomment>
        <translation>Multimedia</translation>
    </message>
    <message id="settingsScreen.others">
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message id="settingsScreen.statistics">
        <source>Statistics</source>
        <extracomment>This and the following rows have room for about 22 characters.</extracomment>
        <translation>Statystyki</translation>
    </message>
    <message id="settingsScreen.highScores">
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message id="settingsScreen.likeOnFB">
        <source>Like on Facebook</source>
        <translation>Polub na Facebooku</translation>
    </message>
    <message id="settingsScreen.soundOn">
        <source>Sound on</source>
        <extracomment>The four sound and vibration rows name the present state, not what a tap does.</extracomment>
        <translation>Dźwięk włączony</translation>
    </message>
    <message id="settingsScreen.soundOff">
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message id="settingsScreen.vibrationOn">
        <source>Vibration on</source>
        <translation>Wibracje włączone</translation>
    </message>
    <message id="settingsScreen.vibrationOff">
        <source>Vibration off</source>
        <translation>Wibracje wyłączone</translation>
    </message>
    <message id="settingsScreen.rate">
        <source>Rate us</source>
        <translation>Oceń nas</translation>
    </message>
    <message id="settingsScreen.moreFreeApps">
        <source>More free apps</source>
        <translation>Więcej aplikacji gratis</translation>
    </message>
    <message id="settingsScreen.resetGame">
        <source>Reset game</source>
        <translation>Zresetuj grę</translation>
    </message>
    <message id="settingsScreen.resetQuestion">
        <source>Erase all your progress and start again?</source>
        <translation>Usunąć wszystkie postępy i&#xa0;zacząć od nowa?</translation>
    </message>
    <message id="settingsScreen.reset">
        <source>Reset</source>
        <extracomment>Button that confirms erasing all progress, about 10 characters.</extracomment>
        <translation>Zresetuj</translation>
    </message>
    <message id="iapScreen.title">
        <source>Get hints</source>
        <extracomment>Header of the free hints screen, about 12 characters.</extracomment>
        <translation>Podpowiedzi</translation>
    </message>
    <message id="iapScreen.freeHints">
        <source>Free hints</source>
        <extracomment>Title above the gift button, about 16 characters.</extracomment>
        <translation>Podpowiedzi gratis</translation>
    </message>
    <message id="iapScreen.freeHintsDescription">
        <source>Look at an offer, earn hints</source>
        <extracomment>Small handwritten note beside the title, about 35 characters.</extracomment>
        <translation>Sprawdź ofertę, zdobądź podpowiedzi</translation>
    </message>
    <message id="iapScreen.getHintsForFree">
        <source>Get hints for free</source>
        <extracomment>Caption under the gift button, about 26 characters.</extracomment>
        <translation>Zdobądź podpowiedzi gratis</translation>
    </message>
    <message id="iapScreen.onlineToast">
        <source>You need an internet connection for this.</source>
        <extracomment>Toast when an action needs the network and there is none, at most 45 characters.</extracomment>
        <translation>Potrzebujesz połączenia z&#xa0;internetem.</translation>
    </message>
    <message id="statisticsScreen.title">
        <source>Statistics</source>
        <extracomment>Header, about 12 characters. The captions of this screen have room for about 15.</extracomment>
        <translation>Statystyki</translation>
    </message>
    <message id="statisticsScreen.taviks">
        <source>Taviks</source>
        <extracomment>The game's own word for its flag puzzles: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="statisticsScreen.guessedTaviks">
        <source>Guessed</source>
        <extracomment>Taviks solved.</extracomment>
        <translation>Odgadnięte</translation>
    </message>
    <message id="statisticsScreen.points">
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message id="statisticsScreen.stars">
        <source>Stars</source>
        <translation>Gwiazdki</translation>
    </message>
    <message id="statisticsScreen.levels">
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message id="statisticsScreen.guessTries">
        <source>Guesses</source>
        <extracomment>Answers given, right or wrong.</extracomment>
        <translation>Próby</translation>
    </message>
    <message id="statisticsScreen.unlockedLevels">
        <source>Unlocked</source>
        <extracomment>Levels that are open.</extracomment>
        <translation>Odblokowane</translation>
    </message>
    <message id="statisticsScreen.fullComplete">
        <source>Completed</source>
        <extracomment>Levels with every flag solved.</extracomment>
        <translation>Ukończone</translation>
    </message>
    <message id="statisticsScreen.hints">
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message id="statisticsScreen.unusedHints">
        <source>Unused</source>
        <extracomment>Hints the player still has.</extracomment>
        <translation>Dostępne</translation>
    </message>
    <message id="statisticsScreen.usedHints">
        <source>Used</source>
        <extracomment>Hints spent.</extracomment>
        <translation>Wykorzystane</translation>
    </message>
    <message id="statisticsScreen.other">
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message id="statisticsScreen.firstRun">
        <source>First played</source>
        <extracomment>Followed by a date.</extracomment>
        <translation>Pierwsza gra</translation>
    </message>
    <message id="statisticsScreen.appSince">
        <source>Playing for</source>
        <extracomment>Followed by the time since the first game, such as "3 days".</extracomment>
        <translation>Grasz już</translation>
    </message>
    <message id="leaderboard.title">
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message id="leaderboard.message">
        <source>Every flag you solve adds its stars to your score on this device.</source>
        <translation>Każda odgadnięta flaga dodaje gwiazdki do twojego wyniku na tym urządzeniu.</translation>
    </message>
    <message id="leaderboard.latest">
        <source>Latest score</source>
        <translation>Ostatni wynik</translation>
    </message>
    <message id="leaderboard.best">
        <source>Best score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message id="offer.title">
        <source>Daily offer</source>
        <translation>Oferta dnia</translation>
    </message>
    <message id="offer.description">
        <source>Have a look at our other games and get {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 10.</extracomment>
        <translation>Zobacz nasze inne gry i&#xa0;zdobądź {0} podpowiedzi gratis.</translation>
    </message>
    <message id="offer.visit">
        <source>Take a look</source>
        <extracomment>Button that opens the page of our other games, about 12 characters.</extracomment>
        <translation>Zobacz</translation>
    </message>
    <message id="offer.taken">
        <source>Today's reward is yours. Come back tomorrow for more!</source>
        <extracomment>Shown once today's hints have been collected.</extracomment>
        <translation>Dzisiejsza nagroda jest twoja. Wróć jutro po więcej!</translation>
    </message>
    <message id="share.title">
        <source>Flag copied</source>
        <translation>Flaga skopiowana</translation>
    </message>
    <message id="share.pictureCopied">
        <source>The flag is on your clipboard. Paste it into your post.</source>
        <extracomment>A post on a social network, in which the player asks friends for help.</extracomment>
        <translation>Flaga jest w&#xa0;schowku. Wklej ją do swojego posta.</translation>
    </message>
    <message id="share.continue">
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
</TS>
