<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="dialog.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="dialog.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="dialog.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="homeScreen.play">
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message id="homeScreen.getHints">
        <source>Get hints</source>
        <extracomment>Button, about 18 characters. Hints are the currency that pays for help.</extracomment>
        <translation>Tipps holen</translation>
    </message>
    <message id="homeScreen.exitQuestion">
        <source>Do you want to leave the game?</source>
        <translation>Möchtest du das Spiel verlassen?</translation>
    </message>
    <message id="homeScreen.exit">
        <source>Exit</source>
        <extracomment>Button that closes the game, about 10 characters.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message id="levelPacksScreen.title">
        <source>Levels</source>
        <extracomment>Header, about 12 characters. A level is a pack of flags.</extracomment>
        <translation>Levels</translation>
    </message>
    <message id="levelPacksScreen.taviks">
        <source>Taviks</source>
        <extracomment>A tavik is one flag puzzle. This is the game's own word: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="levelPacksScreen.points">
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message id="levelPacksScreen.start">
        <source>Start</source>
        <extracomment>Small button that opens a level, about 7 characters.</extracomment>
        <translation>Start</translation>
    </message>
    <message id="levelPackScreen.commonTitle">
        <source>Level</source>
        <extracomment>Header. A space and the level's number are appended.</extracomment>
        <translation>Level</translation>
    </message>
    <message id="gameplayScreen.showFullAnswer">
        <source>Show the whole answer?</source>
        <translation>Die ganze Lösung zeigen?</translation>
    </message>
    <message id="gameplayScreen.showACorrectAnswer">
        <source>Show one letter of your choice?</source>
        <extracomment>The player then taps the answer box to reveal. Two lines of about 22 characters.</extracomment>
        <translation>Einen Buchstaben deiner Wahl zeigen?</translation>
    </message>
    <message id="gameplayScreen.removeLetters">
        <source>Remove up to three wrong letters?</source>
        <extracomment>Takes letters that are not in the answer off the keypad. Two lines of about 22 characters.</extracomment>
        <translation>Bis zu drei falsche Buchstaben entfernen?</translation>
    </message>
    <message id="gameplayScreen.showFirstClue">
        <source>Show a clue about this country?</source>
        <extracomment>A clue is a sentence about the country. Use another word than for the hints that pay for it.</extracomment>
        <translation>Einen Hinweis zu diesem Land zeigen?</translation>
    </message>
    <message id="gameplayScreen.showSecondClue">
        <source>Show a second clue?</source>
        <translation>Einen zweiten Hinweis zeigen?</translation>
    </message>
    <message id="gameplayScreen.cost">
        <source>Cost</source>
        <extracomment>Begins the line "Cost : 3 hints".</extracomment>
        <translation>Kosten</translation>
    </message>
    <message id="gameplayScreen.hints">
        <source>hints</source>
        <extracomment>Ends the line "Cost : 3 hints". The form must suit 2, 3, 4 and 15.</extracomment>
        <translation>Tipps</translation>
    </message>
    <message id="gameplayScreen.askFriends">
        <source>Ask your friends for help</source>
        <translation>Bitte deine Freunde um Hilfe</translation>
    </message>
    <message id="gameplayScreen.notEnoughHints">
        <source>Not enough hints</source>
        <extracomment>Headline above gameplayScreen.visitOurStore.</extracomment>
        <translation>Nicht genug Tipps</translation>
    </message>
    <message id="gameplayScreen.visitOurStore">
        <source>Want to get some more for free?</source>
        <extracomment>Follows "Not enough hints". OK opens the free hints screen; nothing is sold.</extracomment>
        <translation>Möchtest du dir gratis neue holen?</translation>
    </message>
    <message id="gameplayScreen.newHint">
        <source>You earned a hint!</source>
        <extracomment>Toast after a right answer, at most 45 characters.</extracomment>
        <translation>Du bekommst einen Tipp!</translation>
    </message>
    <message id="gameplayScreen.wrongAnswer">
        <source>That's not it. Try again!</source>
        <extracomment>Toast, at most 45 characters.</extracomment>
        <translation>Leider falsch. Versuch’s noch mal!</translation>
    </message>
    <message id="gameplayScreen.almostGoodToast">
        <source>So close! Check your spelling.</source>
        <extracomment>Toast after a nearly right answer, at most 45 characters.</extracomment>
        <translation>Fast! Prüf die Schreibweise.</translation>
    </message>
    <message id="gameplayScreen.non-matching_removed">
        <source>No wrong letters left to remove.</source>
        <extracomment>Toast when the keypad has no wrong letter left to take away, at most 45 characters.</extracomment>
        <translation>Keine falschen Buchstaben mehr übrig.</translation>
    </message>
    <message id="gameplayScreen.delicious">
        <source>Delicious</source>
        <extracomment>This and the next fifteen texts praise a right answer. Any sixteen different exclamations of up to 15 characters will do. They are shown in capitals with "!" appended, so Spanish starts with "¡" and French ends with a no-break space.</extracomment>
        <translation>Herrlich</translation>
    </message>
    <message id="gameplayScreen.tasty">
        <source>Tasty</source>
        <translation>Klasse</translation>
    </message>
    <message id="gameplayScreen.cool">
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message id="gameplayScreen.nice">
        <source>Nice</source>
        <translation>Prima</translation>
    </message>
    <message id="gameplayScreen.congrats">
        <source>Congrats</source>
        <translation>Glückwunsch</translation>
    </message>
    <message id="gameplayScreen.super">
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message id="gameplayScreen.perfect">
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message id="gameplayScreen.great">
        <source>Great</source>
        <translation>Toll</translation>
    </message>
    <message id="gameplayScreen.divine">
        <source>Divine</source>
        <translation>Traumhaft</translation>
    </message>
    <message id="gameplayScreen.amazing">
        <source>Amazing</source>
        <translation>Unglaublich</translation>
    </message>
    <message id="gameplayScreen.goodjob">
        <source>Good job</source>
        <translation>Gute Arbeit</translation>
    </message>
    <message id="gameplayScreen.welldone">
        <source>Well done</source>
        <translation>Gut gemacht</translation>
    </message>
    <message id="gameplayScreen.awesome">
        <source>Awesome</source>
        <translation>Spitze</translation>
    </message>
    <message id="gameplayScreen.impressive">
        <source>Impressive</source>
        <translation>Beeindruckend</translation>
    </message>
    <message id="gameplayScreen.remarkable">
        <source>Remarkable</source>
        <translation>Fabelhaft</translation>
    </message>
    <message id="gameplayScreen.excellent">
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message id="levelup.title">
        <source>Level up!</source>
        <extracomment>Large headline when a new level opens, about 16 characters.</extracomment>
        <translation>Neues Level!</translation>
    </message>
    <message id="levelup.summary">
        <source>You passed Level {0}</source>
        <extracomment>{0} is the number of the level before the one that opened. It may still have unsolved flags, so avoid "completed".</extracomment>
        <translation>Level {0} geschafft</translation>
    </message>
    <message id="levelup.description">
        <source>The next level is open, with {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 2. About 45 characters.</extracomment>
        <translation>Das nächste Level wartet, dazu {0} Gratis-Tipps.</translation>
    </message>
    <message id="levelup.continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="settingsScreen.title">
        <source>Settings</source>
        <extracomment>Header, about 12 characters.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message id="settingsScreen.social">
        <source>Social</source>
        <extracomment>Title above statistics, high scores and Facebook.</extracomment>
        <translation>Community</translation>
    </message>
    <message id="settingsScreen.media">
        <source>Media</source>
        <extracomment>Title above sound, vibration and language.</extracomment>
        <translation>Medien</translation>
    </message>
    <message id="settingsScreen.others">
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="settingsScreen.statistics">
        <source>Statistics</source>
        <extracomment>This and the following rows have room for about 22 characters.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message id="settingsScreen.highScores">
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message id="settingsScreen.likeOnFB">
        <source>Like on Facebook</source>
        <translation>Auf Facebook liken</translation>
    </message>
    <message id="settingsScreen.soundOn">
        <source>Sound on</source>
        <extracomment>The four sound and vibration rows name the present state, not what a tap does.</extracomment>
        <translation>Ton an</translation>
    </message>
    <message id="settingsScreen.soundOff">
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message id="settingsScreen.vibrationOn">
        <source>Vibration on</source>
        <translation>Vibration an</translation>
    </message>
    <message id="settingsScreen.vibrationOff">
        <source>Vibration off</source>
        <translation>Vibration aus</translation>
    </message>
    <message id="settingsScreen.rate">
        <source>Rate us</source>
        <translation>Bewerte uns</translation>
    </message>
    <message id="settingsScreen.moreFreeApps">
        <source>More free apps</source>
        <translation>Mehr Gratis-Apps</translation>
    </message>
    <message id="settingsScreen.resetGame">
        <source>Reset game</source>
        <translation>Spiel zurücksetzen</translation>
    </message>
    <message id="settingsScreen.resetQuestion">
        <source>Erase all your progress and start again?</source>
        <translation>Deinen ganzen Fortschritt löschen und neu anfangen?</translation>
    </message>
    <message id="settingsScreen.reset">
        <source>Reset</source>
        <extracomment>Button that confirms erasing all progress, about 10 characters.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message id="iapScreen.title">
        <source>Get hints</source>
        <extracomment>Header of the free hints screen, about 12 characters.</extracomment>
        <translation>Tipps holen</translation>
    </message>
    <message id="iapScreen.freeHints">
        <source>Free hints</source>
        <extracomment>Title above the gift button, about 16 characters.</extracomment>
        <translation>Gratis-Tipps</translation>
    </message>
    <message id="iapScreen.freeHintsDescription">
        <source>Look at an offer, earn hints</source>
        <extracomment>Small handwritten note beside the title, about 35 characters.</extracomment>
        <translation>Angebot ansehen, Tipps verdienen</translation>
    </message>
    <message id="iapScreen.getHintsForFree">
        <source>Get hints for free</source>
        <extracomment>Caption under the gift button, about 26 characters.</extracomment>
        <translation>Hol dir Gratis-Tipps</translation>
    </message>
    <message id="iapScreen.onlineToast">
        <source>You need an internet connection for this.</source>
        <extracomment>Toast when an action needs the network and there is none, at most 45 characters.</extracomment>
        <translation>Dafür brauchst du eine Internetverbindung.</translation>
    </message>
    <message id="statisticsScreen.title">
        <source>Statistics</source>
        <extracomment>Header, about 12 characters. The captions of this screen have room for about 15.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message id="statisticsScreen.taviks">
        <source>Taviks</source>
        <extracomment>The game's own word for its flag puzzles: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="statisticsScreen.guessedTaviks">
        <source>Guessed</source>
        <extracomment>Taviks solved.</extracomment>
        <translation>Erraten</translation>
    </message>
    <message id="statisticsScreen.points">
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message id="statisticsScreen.stars">
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message id="statisticsScreen.levels">
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message id="statisticsScreen.guessTries">
        <source>Guesses</source>
        <extracomment>Answers given, right or wrong.</extracomment>
        <translation>Versuche</translation>
    </message>
    <message id="statisticsScreen.unlockedLevels">
        <source>Unlocked</source>
        <extracomment>Levels that are open.</extracomment>
        <translation>Freigeschaltet</translation>
    </message>
    <message id="statisticsScreen.fullComplete">
        <source>Completed</source>
        <extracomment>Levels with every flag solved.</extracomment>
        <translation>Abgeschlossen</translation>
    </message>
    <message id="statisticsScreen.hints">
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message id="statisticsScreen.unusedHints">
        <source>Unused</source>
        <extracomment>Hints the player still has.</extracomment>
        <translation>Übrig</translation>
    </message>
    <message id="statisticsScreen.usedHints">
        <source>Used</source>
        <extracomment>Hints spent.</extracomment>
        <translation>Verbraucht</translation>
    </message>
    <message id="statisticsScreen.other">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="statisticsScreen.firstRun">
        <source>First played</source>
        <extracomment>Followed by a date.</extracomment>
        <translation>Erstes Spiel</translation>
    </message>
    <message id="statisticsScreen.appSince">
        <source>Playing for</source>
        <extracomment>Followed by the time since the first game, such as "3 days".</extracomment>
        <translation>Dabei seit</translation>
    </message>
    <message id="leaderboard.title">
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message id="leaderboard.message">
        <source>Every flag you solve adds its stars to your score on this device.</source>
        <translation>Die Sterne jeder erratenen Flagge kommen zu deinem Punktestand auf diesem Gerät hinzu.</translation>
    </message>
    <message id="leaderboard.latest">
        <source>Latest score</source>
        <translation>Letzter Punktestand</translation>
    </message>
    <message id="leaderboard.best">
        <source>Best score</source>
        <translation>Bester Punktestand</translation>
    </message>
    <message id="offer.title">
        <source>Daily offer</source>
        <translation>Tagesangebot</translation>
    </message>
    <message id="offer.description">
        <source>Have a look at our other games and get {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 10.</extracomment>
        <translation>Schau dir unsere anderen Spiele an und hol dir {0} Gratis-Tipps.</translation>
    </message>
    <message id="offer.visit">
        <source>Take a look</source>
        <extracomment>Button that opens the page of our other games, about 12 characters.</extracomment>
        <translation>Ansehen</translation>
    </message>
    <message id="offer.taken">
        <source>Today's reward is yours. Come back tomorrow for more!</source>
        <extracomment>Shown once today's hints have been collected.</extracomment>
        <translation>Die heutige Belohnung gehört dir. Morgen gibt es mehr!</translation>
    </message>
    <message id="share.title">
        <source>Flag copied</source>
        <translation>Flagge kopiert</translation>
    </message>
    <message id="share.pictureCopied">
        <source>The flag is on your clipboard. Paste it into your post.</source>
        <extracomment>A post on a social network, in which the player asks friends for help.</extracomment>
        <translation>Die Flagge ist in der Zwischenablage. Füge sie in deinen Beitrag ein.</translation>
    </message>
    <message id="share.continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
