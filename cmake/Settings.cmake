# The identifiers and addresses of the outside services. The defaults are placeholders of the right
# form. Values reach the compiler through a generated header.

# Declares the cache variable TAVIK_<name>, which becomes the constant ConfigVO::<name>.
function(tavik_setting name default description)
    set(TAVIK_${name} "${default}" CACHE STRING "${description}")
    string(REGEX REPLACE "([\\\"])" "\\\\\\1" escaped "${TAVIK_${name}}")
    string(APPEND TAVIK_SETTING_CONSTANTS "/// ${description}.\ninline constexpr auto ${name} = \"${escaped}\";\n")
    return(PROPAGATE TAVIK_SETTING_CONSTANTS)
endfunction()

# The vendors' secret keys are taken only by a build that compiles in an adapter which needs them.
# This one has none, so a key that is given anyway is dropped from the cache rather than embedded.
foreach(secret TJ_SECRET_KEY FLURRY_ANDROID_KEY)
    if(NOT "$CACHE{TAVIK_${secret}}" STREQUAL "")
        message(WARNING "TAVIK_${secret} is ignored: no part of this build uses it, so it is not kept.")
    endif()
    unset(TAVIK_${secret} CACHE)
endforeach()

tavik_setting(TJ_ID "00000000-0000-0000-0000-000000000000" "The game's application id at the offerwall")
tavik_setting(FBAPPID "000000000000000" "The game's Facebook application id")
tavik_setting(FB_GAME_PAGE_ID "000000000000001" "The id of the game's Facebook page")
tavik_setting(GOOGLE_LEADERBOARD_ID "placeholder-000000" "The leaderboard at Google Play Games")
tavik_setting(GAMECENTER_LEADERBOARD_ID "com.example.tavikquiz.leaderboard" "The leaderboard at Game Center")
tavik_setting(CLOUD_URL "http://images.example.com/zoruz/normal/" "Where the pictures for Facebook shares are hosted")
tavik_setting(SHORT_LINK_URL "https://example.com/tavik" "The link to the game that goes with a Facebook share")
tavik_setting(TAVIK_QUIZ_URL "https://play.google.com/store/apps/details?id=com.example.tavikquiz"
              "The game's page in the store")
tavik_setting(VENDRAL_GAMES_URL "https://play.google.com/store/apps/developer?id=Example"
              "The maker's page of games in the store")
tavik_setting(PROBE_URL "http://www.wikipedia.org/" "The address that tells whether the device is online")

configure_file(src/vos/BuildSettings.h.in generated/vos/BuildSettings.h @ONLY)
