<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="dialog.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="dialog.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="dialog.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="homeScreen.play">
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message id="homeScreen.getHints">
        <source>Get hints</source>
        <extracomment>Button, about 18 characters. Hints are the currency that pays for help.</extracomment>
        <translation>Conseguir pistas</translation>
    </message>
    <message id="homeScreen.exitQuestion">
        <source>Do you want to leave the game?</source>
        <translation>¿Quieres salir del juego?</translation>
    </message>
    <message id="homeScreen.exit">
        <source>Exit</source>
        <extracomment>Button that closes the game, about 10 characters.</extracomment>
        <translation>Salir</translation>
    </message>
    <message id="levelPacksScreen.title">
        <source>Levels</source>
        <extracomment>Header, about 12 characters. A level is a pack of flags.</extracomment>
        <translation>Niveles</translation>
    </message>
    <message id="levelPacksScreen.taviks">
        <source>Taviks</source>
        <extracomment>A tavik is one flag puzzle. This is the game's own word: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="levelPacksScreen.points">
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message id="levelPacksScreen.start">
        <source>Start</source>
        <extracomment>Small button that opens a level, about 7 characters.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message id="levelPackScreen.commonTitle">
        <source>Level</source>
        <extracomment>Header. A space and the level's number are appended.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message id="gameplayScreen.showFullAnswer">
        <source>Show the whole answer?</source>
        <translation>¿Mostrar toda la respuesta?</translation>
    </message>
    <message id="gameplayScreen.showACorrectAnswer">
        <source>Show one letter of your choice?</source>
        <extracomment>The player then taps the answer box to reveal. Two lines of about 22 characters.</extracomment>
        <translation>¿Mostrar la letra que elijas?</translation>
    </message>
    <message id="gameplayScreen.removeLetters">
        <source>Remove up to three wrong letters?</source>
        <extracomment>Takes letters that are not in the answer off the keypad. Two lines of about 22 characters.</extracomment>
        <translation>¿Quitar hasta tres letras incorrectas?</translation>
    </message>
    <message id="gameplayScreen.showFirstClue">
        <source>Show a clue about this country?</source>
        <extracomment>A clue is a sentence about the country. Use another word than for the hints that pay for it.</extracomment>
        <translation>¿Mostrar un dato sobre este país?</translation>
    </message>
    <message id="gameplayScreen.showSecondClue">
        <source>Show a second clue?</source>
        <translation>¿Mostrar un segundo dato?</translation>
    </message>
    <message id="gameplayScreen.cost">
        <source>Cost</source>
        <extracomment>Begins the line "Cost : 3 hints".</extracomment>
        <translation>Coste</translation>
    </message>
    <message id="gameplayScreen.hints">
        <source>hints</source>
        <extracomment>Ends the line "Cost : 3 hints". The form must suit 2, 3, 4 and 15.</extracomment>
        <translation>pistas</translation>
    </message>
    <message id="gameplayScreen.askFriends">
        <source>Ask your friends for help</source>
        <translation>Pide ayuda a tus amigos</translation>
    </message>
    <message id="gameplayScreen.notEnoughHints">
        <source>Not enough hints</source>
        <extracomment>Headline above gameplayScreen.visitOurStore.</extracomment>
        <translation>Te faltan pistas</translation>
    </message>
    <message id="gameplayScreen.visitOurStore">
        <source>Want to get some more for free?</source>
        <extracomment>Follows "Not enough hints". OK opens the free hints screen; nothing is sold.</extracomment>
        <translation>¿Quieres conseguir más gratis?</translation>
    </message>
    <message id="gameplayScreen.newHint">
        <source>You earned a hint!</source>
        <extracomment>Toast after a right answer, at most 45 characters.</extracomment>
        <translation>¡Has ganado una pista!</translation>
    </message>
    <message id="gameplayScreen.wrongAnswer">
        <source>That's not it. Try again!</source>
        <extracomment>Toast, at most 45 characters.</extracomment>
        <translation>No es correcto. ¡Prueba otra vez!</translation>
    </message>
    <message id="gameplayScreen.almostGoodToast">
        <source>So close! Check your spelling.</source>
        <extracomment>Toast after a nearly right answer, at most 45 characters.</extracomment>
        <translation>¡Casi! Revisa cómo se escribe.</translation>
    </message>
    <message id="gameplayScreen.non-matching_removed">
        <source>No wrong letters left to remove.</source>
        <extracomment>Toast when the keypad has no wrong letter left to take away, at most 45 characters.</extracomment>
        <translation>No quedan letras incorrectas que quitar.</translation>
    </message>
    <message id="gameplayScreen.delicious">
        <source>Delicious</source>
        <extracomment>This and the next fifteen texts praise a right answer. Any sixteen different exclamations of up to 15 characters will do. They are shown in capitals with "!" appended, so Spanish starts with "¡" and French ends with a no-break space.</extracomment>
        <translation>¡De lujo</translation>
    </message>
    <message id="gameplayScreen.tasty">
        <source>Tasty</source>
        <translation>¡Fenomenal</translation>
    </message>
    <message id="gameplayScreen.cool">
        <source>Cool</source>
        <translation>¡Qué bien</translation>
    </message>
    <message id="gameplayScreen.nice">
        <source>Nice</source>
        <translation>¡Muy bien</translation>
    </message>
    <message id="gameplayScreen.congrats">
        <source>Congrats</source>
        <translation>¡Enhorabuena</translation>
    </message>
    <message id="gameplayScreen.super">
        <source>Super</source>
        <translation>¡Súper</translation>
    </message>
    <message id="gameplayScreen.perfect">
        <source>Perfect</source>
        <translation>¡Perfecto</translation>
    </message>
    <message id="gameplayScreen.great">
        <source>Great</source>
        <translation>¡Genial</translation>
    </message>
    <message id="gameplayScreen.divine">
        <source>Divine</source>
        <translation>¡Sublime</translation>
    </message>
    <message id="gameplayScreen.amazing">
        <source>Amazing</source>
        <translation>¡Increíble</translation>
    </message>
    <message id="gameplayScreen.goodjob">
        <source>Good job</source>
        <translation>¡Buen trabajo</translation>
    </message>
    <message id="gameplayScreen.welldone">
        <source>Well done</source>
        <translation>¡Bien hecho</translation>
    </message>
    <message id="gameplayScreen.awesome">
        <source>Awesome</source>
        <translation>¡Fantástico</translation>
    </message>
    <message id="gameplayScreen.impressive">
        <source>Impressive</source>
        <translation>¡Impresionante</translation>
    </message>
    <message id="gameplayScreen.remarkable">
        <source>Remarkable</source>
        <translation>¡Magnífico</translation>
    </message>
    <message id="gameplayScreen.excellent">
        <source>Excellent</source>
        <translation>¡Excelente</translation>
    </message>
    <message id="levelup.title">
        <source>Level up!</source>
        <extracomment>Large headline when a new level opens, about 16 characters.</extracomment>
        <translation>¡Nuevo nivel!</translation>
    </message>
    <message id="levelup.summary">
        <source>You passed Level {0}</source>
        <extracomment>{0} is the number of the level before the one that opened. It may still have unsolved flags, so avoid "completed".</extracomment>
        <translation>Nivel {0} superado</translation>
    </message>
    <message id="levelup.description">
        <source>The next level is open, with {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 2. About 45 characters.</extracomment>
        <translation>Te esperan un nuevo nivel y {0} pistas gratis.</translation>
    </message>
    <message id="levelup.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="settingsScreen.title">
        <source>Settings</source>
        <extracomment>Header, about 12 characters.</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message id="settingsScreen.social">
        <source>Social</source>
        <extracomment>Title above statistics, high scores and Facebook.</extracomment>
        <translation>Social</translation>
    </message>
    <message id="settingsScreen.media">
        <source>Media</source>
        <extracomment>Title above sound, vibration and language.</extracomment>
        <translation>Multimedia</translation>
    </message>
    <message id="settingsScreen.others">
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message id="settingsScreen.statistics">
        <source>Statistics</source>
        <extracomment>This and the following rows have room for about 22 characters.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message id="settingsScreen.highScores">
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message id="settingsScreen.likeOnFB">
        <source>Like on Facebook</source>
        <translation>Me gusta en Facebook</translation>
    </message>
    <message id="settingsScreen.soundOn">
        <source>Sound on</source>
        <extracomment>The four sound and vibration rows name the present state, not what a tap does.</extracomment>
        <translation>Sonido activado</translation>
    </message>
    <message id="settingsScreen.soundOff">
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message id="settingsScreen.vibrationOn">
        <source>Vibration on</source>
        <translation>Vibración activada</translation>
    </message>
    <message id="settingsScreen.vibrationOff">
        <source>Vibration off</source>
        <translation>Vibración desactivada</translation>
    </message>
    <message id="settingsScreen.rate">
        <source>Rate us</source>
        <translation>Valóranos</translation>
    </message>
    <message id="settingsScreen.moreFreeApps">
        <source>More free apps</source>
        <translation>Más apps gratis</translation>
    </message>
    <message id="settingsScreen.resetGame">
        <source>Reset game</source>
        <translation>Reiniciar el juego</translation>
    </message>
    <message id="settingsScreen.resetQuestion">
        <source>Erase all your progress and start again?</source>
        <translation>¿Borrar todo tu progreso y empezar de nuevo?</translation>
    </message>
    <message id="settingsScreen.reset">
        <source>Reset</source>
        <extracomment>Button that confirms erasing all progress, about 10 characters.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message id="iapScreen.title">
        <source>Get hints</source>
        <extracomment>Header of the free hints screen, about 12 characters.</extracomment>
        <translation>Conseguir pistas</translation>
    </message>
    <message id="iapScreen.freeHints">
        <source>Free hints</source>
        <extracomment>Title above the gift button, about 16 characters.</extracomment>
        <translation>Pistas gratis</translation>
    </message>
    <message id="iapScreen.freeHintsDescription">
        <source>Look at an offer, earn hints</source>
        <extracomment>Small handwritten note beside the title, about 35 characters.</extracomment>
        <translation>Mira una oferta y gana pistas</translation>
    </message>
    <message id="iapScreen.getHintsForFree">
        <source>Get hints for free</source>
        <extracomment>Caption under the gift button, about 26 characters.</extracomment>
        <translation>Conseguir pistas gratis</translation>
    </message>
    <message id="iapScreen.onlineToast">
        <source>You need an internet connection for this.</source>
        <extracomment>Toast when an action needs the network and there is none, at most 45 characters.</extracomment>
        <translation>Necesitas conexión a internet.</translation>
    </message>
    <message id="statisticsScreen.title">
        <source>Statistics</source>
        <extracomment>Header, about 12 characters. The captions of this screen have room for about 15.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message id="statisticsScreen.taviks">
        <source>Taviks</source>
        <extracomment>The game's own word for its flag puzzles: do not translate it.</extracomment>
        <translation>Taviks</translation>
    </message>
    <message id="statisticsScreen.guessedTaviks">
        <source>Guessed</source>
        <extracomment>Taviks solved.</extracomment>
        <translation>Acertados</translation>
    </message>
    <message id="statisticsScreen.points">
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message id="statisticsScreen.stars">
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message id="statisticsScreen.levels">
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message id="statisticsScreen.guessTries">
        <source>Guesses</source>
        <extracomment>Answers given, right or wrong.</extracomment>
        <translation>Intentos</translation>
    </message>
    <message id="statisticsScreen.unlockedLevels">
        <source>Unlocked</source>
        <extracomment>Levels that are open.</extracomment>
        <translation>Desbloqueados</translation>
    </message>
    <message id="statisticsScreen.fullComplete">
        <source>Completed</source>
        <extracomment>Levels with every flag solved.</extracomment>
        <translation>Completados</translation>
    </message>
    <message id="statisticsScreen.hints">
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message id="statisticsScreen.unusedHints">
        <source>Unused</source>
        <extracomment>Hints the player still has.</extracomment>
        <translation>Disponibles</translation>
    </message>
    <message id="statisticsScreen.usedHints">
        <source>Used</source>
        <extracomment>Hints spent.</extracomment>
        <translation>Usadas</translation>
    </message>
    <message id="statisticsScreen.other">
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message id="statisticsScreen.firstRun">
        <source>First played</source>
        <extracomment>Followed by a date.</extracomment>
        <translation>Primera partida</translation>
    </message>
    <message id="statisticsScreen.appSince">
        <source>Playing for</source>
        <extracomment>Followed by the time since the first game, such as "3 days".</extracomment>
        <translation>Llevas jugando</translation>
    </message>
    <message id="leaderboard.title">
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message id="leaderboard.message">
        <source>Every flag you solve adds its stars to your score on this device.</source>
        <translation>Cada bandera que aciertas suma sus estrellas a tu puntuación en este dispositivo.</translation>
    </message>
    <message id="leaderboard.latest">
        <source>Latest score</source>
        <translation>Última puntuación</translation>
    </message>
    <message id="leaderboard.best">
        <source>Best score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message id="offer.title">
        <source>Daily offer</source>
        <translation>Oferta del día</translation>
    </message>
    <message id="offer.description">
        <source>Have a look at our other games and get {0} free hints.</source>
        <extracomment>{0} is the number of hints given, 10.</extracomment>
        <translation>Echa un vistazo a nuestros otros juegos y consigue {0} pistas gratis.</translation>
    </message>
    <message id="offer.visit">
        <source>Take a look</source>
        <extracomment>Button that opens the page of our other games, about 12 characters.</extracomment>
        <translation>Ver juegos</translation>
    </message>
    <message id="offer.taken">
        <source>Today's reward is yours. Come back tomorrow for more!</source>
        <extracomment>Shown once today's hints have been collected.</extracomment>
        <translation>La recompensa de hoy ya es tuya. ¡Vuelve mañana a por más!</translation>
    </message>
    <message id="share.title">
        <source>Flag copied</source>
        <translation>Bandera copiada</translation>
    </message>
    <message id="share.pictureCopied">
        <source>The flag is on your clipboard. Paste it into your post.</source>
        <extracomment>A post on a social network, in which the player asks friends for help.</extracomment>
        <translation>La bandera está en el portapapeles. Pégala en tu publicación.</translation>
    </message>
    <message id="share.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
</TS>
