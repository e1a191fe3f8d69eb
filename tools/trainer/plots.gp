# Draws the plots of docs/sound.md from the data that "orv_train plot" writes.
# gnuplot -e "data='FOLDER'; out='FOLDER'" plots.gp

set terminal pngcairo size 1100,440 font "sans,10"
set grid
set key bottom left
set style line 1 lc rgb "#202020" lw 2
set style line 2 lc rgb "#d0402b" pt 7 ps 0.7
set style line 3 lc rgb "#2b70d0" pt 4 ps 0.7
set style line 4 lc rgb "#808080" lw 2 dt 2

set output out."/sound-gain-by-level.png"
set multiplot layout 1,2
set xlabel "input level, dBFS peak (1 kHz)"
set ylabel "gain, dB"
set xrange [-80:6]
do for [sound in "rec mod"] {
    set title (sound eq "rec" ? "Rec" : "Mod")
    plot data."/".sound."-level.dat" using 1:2 with lines ls 1 title "reference", \
         "" using 1:3 with points ls 2 title "large network", \
         "" using 1:4 with points ls 3 title "small network"
}
unset multiplot

set output out."/sound-gain-by-frequency.png"
set multiplot layout 1,2
set logscale x
set xrange [20:40000]
set xlabel "frequency, Hz"
set key top left
do for [sound in "rec mod"] {
    set title (sound eq "rec" ? "Rec" : "Mod")
    plot data."/".sound."-frequency.dat" using 1:2 with lines ls 1 title "reference, -50 dBFS", \
         "" using 1:3 with points ls 2 title "large, -50 dBFS", \
         "" using 1:5 with lines ls 4 title "reference, -20 dBFS", \
         "" using 1:6 with points ls 3 title "large, -20 dBFS"
}
unset multiplot
