	.file	1 "/work/wt-front/tests/lit/driver/asm-verifier.test"

 # TESK C 1.0.0 [QV 1.1, RX 40] TESK MIPS/ELF compiled by TESK C

 # Tolc defaults:
 # -mzas

 # Tolc arguments (-G value = 8, Cpu = 3000, ISA = 1):
 # -quiet -O2

	.version	"01.01"
zol2_compiled.:
	.comm	fi,4,4

	.text
	.ident	"ZOL: (TESK) 1.0.0"
