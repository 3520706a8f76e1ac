from tour_weeks import *


def clump(dice, x, y, height):
    def cane(lean, length):
        joints = "".join(f"M-5 {-up}h10" for up in range(24, length, 26))
        sprays = [at(0, -length * up, bamboo_spray(dice, ("#1E7040", "#2F8A48", "#62B25C")), scale=.26, flip=i % 2)
                  for i, up in enumerate((.55, .7, .85, .95))]
        return at(lean * 1.6, 0, line(f"M0 0V{-length}", "#58AB52", 8), line(joints, "#17603B", 2.5), sprays, turn=lean)

    return at(x, y, cane(-9, 118), cane(8, 104), cane(0, 136), scale=height / 150)


week(Season(sky=("#A9DDB8", "#F8FCE0"), far="#6FAE94", ground=("#A8D884", "#2F8A48"), plant=clump, mascots="🐼🐒🐸🍵",
            emblems="🐼🐯🐲", enamel=("#FFF3C8", "#A6D678"), ribbon="jade"))
