from tour_weeks import *

week(Season(sky=("#5E9BE0", "#E4F0FC"), far="#7FA6DC", ground=("#FFFFFF", "#9DBDE6"),
            plant=lambda dice, x, y, height: fir(x, y, height * 1.05, dice.choice(("#1F5F66", "#2B7470")), "#F6FAFF"),
            mascots="⛄🐧🦭🛷", emblems="❄🐧🏔", enamel=("#4F86D8", "#1F3F8A"), ribbon="azure"))
