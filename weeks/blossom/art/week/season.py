from tour_weeks import *

week(Season(sky=("#8FD6EE", "#FDEBEF"), far="#8FB9CF", ground=("#B5DB86", "#4F9B52"),
            plant=trees(("#E583A6", "#F7B1C8", "#FFE3EC"), ("#EFA3BD", "#FBCFDD", "#FFF5F8")), mascots="🐇🐦🦢🍡",
            emblems="🌸🦋🦚", enamel=("#7ED6C0", "#23866A"), ribbon="plum"))
