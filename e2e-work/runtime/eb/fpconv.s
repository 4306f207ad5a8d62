	.text
	.section	.mdebug.abi32,"",@progbits
	.nan	legacy
	.module	fp=xx
	.module	nooddspreg
	.text
	.file	"fpconv.c"
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function __floatdidf
$CPI0_0:
	.8byte	0x41f0000000000000              # double 4294967296
	.text
	.globl	__floatdidf
	.p2align	2
	.type	__floatdidf,@function
	.set	nomicromips
	.set	nomips16
	.ent	__floatdidf
__floatdidf:                            # @__floatdidf
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	lui	$1, %hi($CPI0_0)
	ldc1	$f0, %lo($CPI0_0)($1)
	mtc1	$4, $f2
	nop
	cvt.d.w	$f2, $f2
	mul.d	$f0, $f2, $f0
	andi	$1, $5, 1
	mtc1	$1, $f2
	nop
	cvt.d.w	$f2, $f2
	srl	$1, $5, 1
	mtc1	$1, $f4
	nop
	cvt.d.w	$f4, $f4
	add.d	$f4, $f4, $f4
	add.d	$f2, $f4, $f2
	jr	$ra
	add.d	$f0, $f0, $f2
	.set	at
	.set	macro
	.set	reorder
	.end	__floatdidf
$func_end0:
	.size	__floatdidf, ($func_end0)-__floatdidf
                                        # -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function __floatdisf
$CPI1_0:
	.8byte	0x41f0000000000000              # double 4294967296
	.text
	.globl	__floatdisf
	.p2align	2
	.type	__floatdisf,@function
	.set	nomicromips
	.set	nomips16
	.ent	__floatdisf
__floatdisf:                            # @__floatdisf
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	bltz	$4, $BB1_2
	nop
# %bb.1:
	j	$BB1_3
	move	$2, $4
$BB1_2:
	negu	$1, $5
	not	$2, $4
	sltiu	$3, $5, 1
	addu	$2, $3, $2
	move	$5, $1
$BB1_3:
	lui	$1, 32
	sltu	$1, $2, $1
	bnez	$1, $BB1_7
	addiu	$6, $zero, 0
# %bb.4:
	addiu	$3, $zero, 0
	lui	$1, 63
	ori	$7, $1, 65535
	addiu	$6, $zero, 0
$BB1_5:                                 # =>This Inner Loop Header: Depth=1
	andi	$1, $5, 1
	srl	$5, $5, 1
	sll	$8, $2, 31
	or	$5, $8, $5
	or	$6, $1, $6
	sltu	$1, $7, $2
	addiu	$3, $3, 1
	bnez	$1, $BB1_5
	srl	$2, $2, 1
# %bb.6:
	j	$BB1_8
	nop
$BB1_7:
	addiu	$3, $zero, 0
$BB1_8:
	or	$1, $5, $6
	andi	$5, $1, 1
	mtc1	$5, $f0
	nop
	cvt.d.w	$f0, $f0
	srl	$1, $1, 1
	mtc1	$1, $f2
	nop
	cvt.d.w	$f2, $f2
	add.d	$f2, $f2, $f2
	add.d	$f0, $f2, $f0
	lui	$1, %hi($CPI1_0)
	ldc1	$f2, %lo($CPI1_0)($1)
	mtc1	$2, $f4
	nop
	cvt.d.w	$f4, $f4
	mul.d	$f2, $f4, $f2
	blez	$3, $BB1_11
	add.d	$f0, $f2, $f0
# %bb.9:
	addiu	$2, $3, 1
$BB1_10:                                # =>This Inner Loop Header: Depth=1
	addiu	$2, $2, -1
	sltiu	$1, $2, 2
	beqz	$1, $BB1_10
	add.d	$f0, $f0, $f0
$BB1_11:
	addiu	$1, $zero, -1
	slt	$1, $1, $4
	bnez	$1, $BB1_13
	cvt.s.d	$f0, $f0
# %bb.12:
	neg.s	$f0, $f0
$BB1_13:
	jr	$ra
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	__floatdisf
$func_end1:
	.size	__floatdisf, ($func_end1)-__floatdisf
                                        # -- End function
	.globl	__fixdfdi                       # -- Begin function __fixdfdi
	.p2align	2
	.type	__fixdfdi,@function
	.set	nomicromips
	.set	nomips16
	.ent	__fixdfdi
__fixdfdi:                              # @__fixdfdi
	.frame	$sp,8,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -8
	sdc1	$f12, 0($sp)
	lw	$3, 0($sp)
	srl	$1, $3, 20
	andi	$5, $1, 2047
	sltiu	$1, $5, 1023
	beqz	$1, $BB2_3
	addiu	$2, $zero, 0
# %bb.1:
	bgez	$3, $BB2_15
	addiu	$4, $zero, 0
# %bb.2:
	j	$BB2_13
	nop
$BB2_3:
	addiu	$1, $5, -1086
	sltiu	$1, $1, -64
	beqz	$1, $BB2_5
	nop
# %bb.4:
	lui	$1, 32767
	ori	$1, $1, 65535
	sra	$3, $3, 31
	xor	$2, $3, $1
	not	$3, $3
	jr	$ra
	addiu	$sp, $sp, 8
$BB2_5:
	lui	$1, 15
	ori	$1, $1, 65535
	and	$1, $3, $1
	lui	$4, 16
	or	$6, $1, $4
	sltiu	$1, $5, 1076
	bnez	$1, $BB2_8
	lw	$4, 4($sp)
# %bb.6:
	addiu	$1, $5, -1075
	sllv	$2, $6, $1
	addiu	$6, $zero, 1107
	subu	$5, $6, $5
	srlv	$5, $4, $5
	or	$2, $2, $5
	bgez	$3, $BB2_15
	sllv	$4, $4, $1
# %bb.7:
	j	$BB2_13
	nop
$BB2_8:
	sltiu	$1, $5, 1044
	beqz	$1, $BB2_11
	nop
# %bb.9:
	addiu	$1, $zero, 1043
	subu	$1, $1, $5
	bgez	$3, $BB2_15
	srlv	$4, $6, $1
# %bb.10:
	j	$BB2_13
	nop
$BB2_11:
	sltiu	$1, $5, 1075
	beqz	$1, $BB2_14
	nop
# %bb.12:
	addiu	$1, $5, -1043
	sllv	$1, $6, $1
	addiu	$2, $zero, 1075
	subu	$2, $2, $5
	srlv	$4, $4, $2
	or	$4, $4, $1
	bgez	$3, $BB2_15
	srlv	$2, $6, $2
$BB2_13:
	negu	$3, $4
	not	$1, $2
	sltiu	$2, $4, 1
	addu	$2, $2, $1
	jr	$ra
	addiu	$sp, $sp, 8
$BB2_14:
	bltz	$3, $BB2_13
	move	$2, $6
$BB2_15:
	move	$3, $4
	jr	$ra
	addiu	$sp, $sp, 8
	.set	at
	.set	macro
	.set	reorder
	.end	__fixdfdi
$func_end2:
	.size	__fixdfdi, ($func_end2)-__fixdfdi
                                        # -- End function
	.globl	__fixunsdfdi                    # -- Begin function __fixunsdfdi
	.p2align	2
	.type	__fixunsdfdi,@function
	.set	nomicromips
	.set	nomips16
	.ent	__fixunsdfdi
__fixunsdfdi:                           # @__fixunsdfdi
	.frame	$sp,8,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -8
	sdc1	$f12, 0($sp)
	lw	$5, 0($sp)
	bltz	$5, $BB3_3
	nop
# %bb.1:
	lui	$1, 16368
	sltu	$1, $5, $1
	beqz	$1, $BB3_4
	addiu	$3, $zero, 0
# %bb.2:
	addiu	$2, $zero, 0
	jr	$ra
	addiu	$sp, $sp, 8
$BB3_3:
	addiu	$2, $zero, 0
	addiu	$3, $zero, 0
	jr	$ra
	addiu	$sp, $sp, 8
$BB3_4:
	srl	$4, $5, 20
	addiu	$1, $4, -1087
	sltiu	$1, $1, -65
	addiu	$3, $zero, -1
	beqz	$1, $BB3_6
	addiu	$2, $zero, -1
$BB3_5:
	jr	$ra
	addiu	$sp, $sp, 8
$BB3_6:
	lui	$1, 15
	ori	$1, $1, 65535
	and	$1, $5, $1
	lui	$2, 16
	or	$2, $1, $2
	lui	$1, 17216
	sltu	$1, $5, $1
	bnez	$1, $BB3_8
	lw	$3, 4($sp)
# %bb.7:
	addiu	$1, $4, -1075
	sllv	$2, $2, $1
	addiu	$5, $zero, 1107
	subu	$4, $5, $4
	srlv	$4, $3, $4
	or	$2, $2, $4
	sllv	$3, $3, $1
	jr	$ra
	addiu	$sp, $sp, 8
$BB3_8:
	lui	$1, 16703
	ori	$1, $1, 65535
	sltu	$1, $1, $5
	bnez	$1, $BB3_10
	nop
# %bb.9:
	addiu	$1, $zero, 1043
	subu	$1, $1, $4
	srlv	$3, $2, $1
	addiu	$2, $zero, 0
	jr	$ra
	addiu	$sp, $sp, 8
$BB3_10:
	lui	$1, 17199
	ori	$1, $1, 65535
	sltu	$1, $1, $5
	bnez	$1, $BB3_5
	nop
# %bb.11:
	addiu	$1, $4, -1043
	sllv	$1, $2, $1
	addiu	$5, $zero, 1075
	subu	$4, $5, $4
	srlv	$3, $3, $4
	or	$3, $3, $1
	srlv	$2, $2, $4
	jr	$ra
	addiu	$sp, $sp, 8
	.set	at
	.set	macro
	.set	reorder
	.end	__fixunsdfdi
$func_end3:
	.size	__fixunsdfdi, ($func_end3)-__fixunsdfdi
                                        # -- End function
	.globl	__fixsfdi                       # -- Begin function __fixsfdi
	.p2align	2
	.type	__fixsfdi,@function
	.set	nomicromips
	.set	nomips16
	.ent	__fixsfdi
__fixsfdi:                              # @__fixsfdi
	.frame	$sp,8,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -8
	cvt.d.s	$f0, $f12
	sdc1	$f0, 0($sp)
	lw	$3, 0($sp)
	srl	$1, $3, 20
	andi	$5, $1, 2047
	sltiu	$1, $5, 1023
	beqz	$1, $BB4_3
	addiu	$2, $zero, 0
# %bb.1:
	bgez	$3, $BB4_15
	addiu	$4, $zero, 0
# %bb.2:
	j	$BB4_13
	nop
$BB4_3:
	addiu	$1, $5, -1086
	sltiu	$1, $1, -64
	beqz	$1, $BB4_5
	nop
# %bb.4:
	lui	$1, 32767
	ori	$1, $1, 65535
	sra	$3, $3, 31
	xor	$2, $3, $1
	not	$3, $3
	jr	$ra
	addiu	$sp, $sp, 8
$BB4_5:
	lui	$1, 15
	ori	$1, $1, 65535
	and	$1, $3, $1
	lui	$4, 16
	or	$6, $1, $4
	sltiu	$1, $5, 1076
	bnez	$1, $BB4_8
	lw	$4, 4($sp)
# %bb.6:
	addiu	$1, $5, -1075
	sllv	$2, $6, $1
	addiu	$6, $zero, 1107
	subu	$5, $6, $5
	srlv	$5, $4, $5
	or	$2, $2, $5
	bgez	$3, $BB4_15
	sllv	$4, $4, $1
# %bb.7:
	j	$BB4_13
	nop
$BB4_8:
	sltiu	$1, $5, 1044
	beqz	$1, $BB4_11
	nop
# %bb.9:
	addiu	$1, $zero, 1043
	subu	$1, $1, $5
	bgez	$3, $BB4_15
	srlv	$4, $6, $1
# %bb.10:
	j	$BB4_13
	nop
$BB4_11:
	sltiu	$1, $5, 1075
	beqz	$1, $BB4_14
	nop
# %bb.12:
	addiu	$1, $5, -1043
	sllv	$1, $6, $1
	addiu	$2, $zero, 1075
	subu	$2, $2, $5
	srlv	$4, $4, $2
	or	$4, $4, $1
	bgez	$3, $BB4_15
	srlv	$2, $6, $2
$BB4_13:
	negu	$3, $4
	not	$1, $2
	sltiu	$2, $4, 1
	addu	$2, $2, $1
	jr	$ra
	addiu	$sp, $sp, 8
$BB4_14:
	bltz	$3, $BB4_13
	move	$2, $6
$BB4_15:
	move	$3, $4
	jr	$ra
	addiu	$sp, $sp, 8
	.set	at
	.set	macro
	.set	reorder
	.end	__fixsfdi
$func_end4:
	.size	__fixsfdi, ($func_end4)-__fixsfdi
                                        # -- End function
	.globl	__fixunssfdi                    # -- Begin function __fixunssfdi
	.p2align	2
	.type	__fixunssfdi,@function
	.set	nomicromips
	.set	nomips16
	.ent	__fixunssfdi
__fixunssfdi:                           # @__fixunssfdi
	.frame	$sp,8,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -8
	cvt.d.s	$f0, $f12
	sdc1	$f0, 0($sp)
	lw	$5, 0($sp)
	bltz	$5, $BB5_3
	nop
# %bb.1:
	lui	$1, 16368
	sltu	$1, $5, $1
	beqz	$1, $BB5_4
	addiu	$3, $zero, 0
# %bb.2:
	addiu	$2, $zero, 0
	jr	$ra
	addiu	$sp, $sp, 8
$BB5_3:
	addiu	$2, $zero, 0
	addiu	$3, $zero, 0
	jr	$ra
	addiu	$sp, $sp, 8
$BB5_4:
	srl	$4, $5, 20
	addiu	$1, $4, -1087
	sltiu	$1, $1, -65
	addiu	$3, $zero, -1
	beqz	$1, $BB5_6
	addiu	$2, $zero, -1
$BB5_5:
	jr	$ra
	addiu	$sp, $sp, 8
$BB5_6:
	lui	$1, 15
	ori	$1, $1, 65535
	and	$1, $5, $1
	lui	$2, 16
	or	$2, $1, $2
	lui	$1, 17216
	sltu	$1, $5, $1
	bnez	$1, $BB5_8
	lw	$3, 4($sp)
# %bb.7:
	addiu	$1, $4, -1075
	sllv	$2, $2, $1
	addiu	$5, $zero, 1107
	subu	$4, $5, $4
	srlv	$4, $3, $4
	or	$2, $2, $4
	sllv	$3, $3, $1
	jr	$ra
	addiu	$sp, $sp, 8
$BB5_8:
	lui	$1, 16703
	ori	$1, $1, 65535
	sltu	$1, $1, $5
	bnez	$1, $BB5_10
	nop
# %bb.9:
	addiu	$1, $zero, 1043
	subu	$1, $1, $4
	srlv	$3, $2, $1
	addiu	$2, $zero, 0
	jr	$ra
	addiu	$sp, $sp, 8
$BB5_10:
	lui	$1, 17199
	ori	$1, $1, 65535
	sltu	$1, $1, $5
	bnez	$1, $BB5_5
	nop
# %bb.11:
	addiu	$1, $4, -1043
	sllv	$1, $2, $1
	addiu	$5, $zero, 1075
	subu	$4, $5, $4
	srlv	$3, $3, $4
	or	$3, $3, $1
	srlv	$2, $2, $4
	jr	$ra
	addiu	$sp, $sp, 8
	.set	at
	.set	macro
	.set	reorder
	.end	__fixunssfdi
$func_end5:
	.size	__fixunssfdi, ($func_end5)-__fixunssfdi
                                        # -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function __fixunsdfsi
$CPI6_0:
	.8byte	0xc1e0000000000000              # double -2147483648
$CPI6_1:
	.8byte	0x41e0000000000000              # double 2147483648
	.text
	.globl	__fixunsdfsi
	.p2align	2
	.type	__fixunsdfsi,@function
	.set	nomicromips
	.set	nomips16
	.ent	__fixunsdfsi
__fixunsdfsi:                           # @__fixunsdfsi
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	lui	$1, %hi($CPI6_1)
	ldc1	$f0, %lo($CPI6_1)($1)
	c.ult.d	$f12, $f0
	nop
	bc1t	$BB6_2
	nop
# %bb.1:
	lui	$1, %hi($CPI6_0)
	ldc1	$f0, %lo($CPI6_0)($1)
	add.d	$f0, $f12, $f0
	trunc.w.d	$f0, $f0
	mfc1	$1, $f0
	lui	$2, 32768
	jr	$ra
	xor	$2, $1, $2
$BB6_2:
	trunc.w.d	$f0, $f12
	jr	$ra
	mfc1	$2, $f0
	.set	at
	.set	macro
	.set	reorder
	.end	__fixunsdfsi
$func_end6:
	.size	__fixunsdfsi, ($func_end6)-__fixunsdfsi
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function __fixunssfsi
$CPI7_0:
	.4byte	0xcf000000                      # float -2.14748365E+9
$CPI7_1:
	.4byte	0x4f000000                      # float 2.14748365E+9
	.text
	.globl	__fixunssfsi
	.p2align	2
	.type	__fixunssfsi,@function
	.set	nomicromips
	.set	nomips16
	.ent	__fixunssfsi
__fixunssfsi:                           # @__fixunssfsi
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	lui	$1, %hi($CPI7_1)
	lwc1	$f0, %lo($CPI7_1)($1)
	c.ult.s	$f12, $f0
	nop
	bc1t	$BB7_2
	nop
# %bb.1:
	lui	$1, %hi($CPI7_0)
	lwc1	$f0, %lo($CPI7_0)($1)
	add.s	$f0, $f12, $f0
	trunc.w.s	$f0, $f0
	mfc1	$1, $f0
	lui	$2, 32768
	jr	$ra
	xor	$2, $1, $2
$BB7_2:
	trunc.w.s	$f0, $f12
	jr	$ra
	mfc1	$2, $f0
	.set	at
	.set	macro
	.set	reorder
	.end	__fixunssfsi
$func_end7:
	.size	__fixunssfsi, ($func_end7)-__fixunssfsi
                                        # -- End function
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.text
