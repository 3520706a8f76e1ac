from tour_weeks import *

week(Season(sky=("#F0A08A", "#FFEBC4"), far="#C9766E", ground=("#EDC468", "#B8692F"),
            plant=trees(("#8F1D22", "#C5302A", "#EA5B34"), ("#C4541F", "#EC8A2E", "#FBBB4A")), mascots="🦊🦌🦆🍄",
            emblems="🍁🦉🦊", enamel=("#FFF0C4", "#F8C070"), ribbon="lacquer"))
