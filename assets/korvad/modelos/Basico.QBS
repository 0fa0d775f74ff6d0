Korvad v1.0 Quinielas&Loterias QN
True
 55.49194 
 12.96458 
 27.25208 
 14.99306 
 55.49194 
 29.36875 
 27.25208 
 12.50597 
 55.49194 
 77.52292 
 21.43125 
 14.99306 
 55.49194 
 63.5 
 21.43125 
 12.50597 
False
0
 3 
True







 5.6 
 5 
 .6 

False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
False
True
False
False
False
False
False
False
False
False
False
False
False
False
 98.98944 
 60.58958 
 14.00528 
 1.322917 
 98.98944 
 110.5076 
 104.0165 
 1.322917 
 98.95417 
 210.0792 
 102.0057 
 213.0072 
 138.236 
 187.4661 
 57.32639 
 57.32639 
 59.79583 
 59.79583 
 14.00528 
 112.9947 
 .5291666 
 210.5378 
 105.0396 
 105.0396 
 10.05417 
 10.05417 
 14.02292 
 112.7125 
 0 
 210.0086 
 18.99708 
 18.99708 
 205.0521 
 205.0521 
 14.02292 
 112.7125 
 8.466666 
 140.2292 
 21.43125 
 64.02917 
 66.675 
 48.94792 
 28.31042 
 8.466666 
 25.4 
 63.5 
 78.31667 
 28.575 
 Haga doble click para variar la imagen del anunciante..
Ninguno
 5.291667 
 140.2292 

 31.22083 
 64.02917 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\i\f0\fs18
\par }

FINDEREGISTRO
 12.7 
 140.2292 

 37.57084 
 64.02917 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\f0\fs20 El portador de la presente participaci\'f3n interesa la cantidad de 5 euros en la combinaci\'f3n indicada.
\par }

FINDEREGISTRO
 5.027083 
 140.2292 

 51.32917 
 40.74583 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\f0\fs24 Donativo .6 euros
\par }

FINDEREGISTRO
 6.614583 
 140.2292 

 60.325 
 45.24375 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\b\f0\fs32 Son 5.6 euros
\par }

FINDEREGISTRO
 4.233333 
 10.17764 

 100.8063 
 37.57084 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\i\f0\fs18
\par }

FINDEREGISTRO
 7.9375 
 140.2292 

 87.04792 
 64.02917 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\f0\fs17 Todo tal\'f3n roto o enmendado ser\'e1 nulo. Caduca a los tres meses.
\par }

FINDEREGISTRO
 25.4 
 93.6625 
Aquí van los datos del anunciante..
 78.31667 
 43.92083 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\froman Times New Roman;}}
\viewkind4\uc1\pard\qc\f0\fs32 Publicidad
\par }

FINDEREGISTRO
 6.614583 
 9.383889 

 84.66666 
 39.15833 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\b\f0\fs29 Son 5.6 euros
\par }

FINDEREGISTRO
 5.027083 
 16.93333 
Se genera con la impresión..
 95.51458 
 23.28333 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\froman Times New Roman;}}
\viewkind4\uc1\pard\qc\i\f0\fs24 N\'ba xxxxxxxx
\par }

FINDEREGISTRO
 4.497917 
 181.2396 
Se genera con la impresión..
 51.32917 
 23.01875 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\froman Times New Roman;}}
\viewkind4\uc1\pard\qc\i\f0\fs24 N\'ba xxxxxxxx
\par }

FINDEREGISTRO
 6.614583 
 140.2292 

 79.11042 
 64.02917 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\b\f0\fs24
\par }

FINDEREGISTRO
 5.820833 
 10.58333 

 20.37292 
 36.77708 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\qc\f0\fs18
\par }

FINDEREGISTRO
 9.525 
 140.2292 

 68.2625 
 64.02917 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\f0\fs17 Depositario:
\par }

FINDEREGISTRO
 4.233333 
 109.2729 

 138.9062 
 82.28542 
{\rtf1\ansi\ansicpg1252\deff0\deflang1034{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\f0\fs17 Caja de libre elecci\'f3n
\par }

FINDEREGISTRO






























 0
 0
Falso
