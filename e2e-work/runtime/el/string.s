	.text
	.section	.mdebug.abi32,"",@progbits
	.nan	legacy
	.module	fp=xx
	.module	nooddspreg
	.text
	.file	"string.c"
	.globl	memcpy                          # -- Begin function memcpy
	.p2align	2
	.type	memcpy,@function
	.set	nomicromips
	.set	nomips16
	.ent	memcpy
memcpy:                                 # @memcpy
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	xor	$1, $5, $4
	andi	$1, $1, 3
	beqz	$1, $BB0_2
	nop
# %bb.1:
	move	$3, $6
	j	$BB0_11
	move	$2, $4
$BB0_2:
	beqz	$6, $BB0_8
	nop
# %bb.3:
	andi	$1, $4, 3
	beqz	$1, $BB0_14
	nop
# %bb.4:
	addiu	$7, $4, 1
	addiu	$8, $zero, 1
	move	$2, $4
$BB0_5:                                 # =>This Inner Loop Header: Depth=1
	lbu	$1, 0($5)
	sb	$1, 0($2)
	addiu	$3, $6, -1
	addiu	$2, $2, 1
	beq	$6, $8, $BB0_9
	addiu	$5, $5, 1
# %bb.6:                                #   in Loop: Header=BB0_5 Depth=1
	andi	$1, $7, 3
	addiu	$7, $7, 1
	bnez	$1, $BB0_5
	move	$6, $3
# %bb.7:
	j	$BB0_9
	nop
$BB0_8:
	move	$3, $6
	move	$2, $4
$BB0_9:
	sltiu	$1, $3, 4
	bnez	$1, $BB0_11
	nop
$BB0_10:                                # =>This Inner Loop Header: Depth=1
	lw	$1, 0($5)
	sw	$1, 0($2)
	addiu	$5, $5, 4
	addiu	$3, $3, -4
	sltiu	$1, $3, 4
	beqz	$1, $BB0_10
	addiu	$2, $2, 4
$BB0_11:
	beqz	$3, $BB0_13
	nop
$BB0_12:                                # =>This Inner Loop Header: Depth=1
	lbu	$1, 0($5)
	sb	$1, 0($2)
	addiu	$3, $3, -1
	addiu	$2, $2, 1
	bnez	$3, $BB0_12
	addiu	$5, $5, 1
$BB0_13:
	jr	$ra
	move	$2, $4
$BB0_14:
	move	$3, $6
	sltiu	$1, $3, 4
	bnez	$1, $BB0_11
	move	$2, $4
# %bb.15:
	j	$BB0_10
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	memcpy
$func_end0:
	.size	memcpy, ($func_end0)-memcpy
                                        # -- End function
	.globl	memmove                         # -- Begin function memmove
	.p2align	2
	.type	memmove,@function
	.set	nomicromips
	.set	nomips16
	.ent	memmove
memmove:                                # @memmove
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	sltu	$1, $5, $4
	beqz	$1, $BB1_6
	nop
# %bb.1:
	addu	$1, $5, $6
	sltu	$1, $4, $1
	beqz	$1, $BB1_6
	nop
# %bb.2:
	beqz	$6, $BB1_19
	nop
# %bb.3:
	addiu	$2, $4, -1
	addiu	$3, $5, -1
$BB1_4:                                 # =>This Inner Loop Header: Depth=1
	addu	$1, $2, $6
	addu	$5, $3, $6
	lbu	$5, 0($5)
	addiu	$6, $6, -1
	bnez	$6, $BB1_4
	sb	$5, 0($1)
# %bb.5:
	j	$BB1_19
	nop
$BB1_6:
	xor	$1, $5, $4
	andi	$1, $1, 3
	beqz	$1, $BB1_8
	nop
# %bb.7:
	move	$3, $6
	j	$BB1_17
	move	$2, $4
$BB1_8:
	beqz	$6, $BB1_14
	nop
# %bb.9:
	andi	$1, $4, 3
	beqz	$1, $BB1_20
	nop
# %bb.10:
	addiu	$7, $4, 1
	addiu	$8, $zero, 1
	move	$2, $4
$BB1_11:                                # =>This Inner Loop Header: Depth=1
	lbu	$1, 0($5)
	sb	$1, 0($2)
	addiu	$3, $6, -1
	addiu	$2, $2, 1
	beq	$6, $8, $BB1_15
	addiu	$5, $5, 1
# %bb.12:                               #   in Loop: Header=BB1_11 Depth=1
	andi	$1, $7, 3
	addiu	$7, $7, 1
	bnez	$1, $BB1_11
	move	$6, $3
# %bb.13:
	j	$BB1_15
	nop
$BB1_14:
	move	$3, $6
	move	$2, $4
$BB1_15:
	sltiu	$1, $3, 4
	bnez	$1, $BB1_17
	nop
$BB1_16:                                # =>This Inner Loop Header: Depth=1
	lw	$1, 0($5)
	sw	$1, 0($2)
	addiu	$5, $5, 4
	addiu	$3, $3, -4
	sltiu	$1, $3, 4
	beqz	$1, $BB1_16
	addiu	$2, $2, 4
$BB1_17:
	beqz	$3, $BB1_19
	nop
$BB1_18:                                # =>This Inner Loop Header: Depth=1
	lbu	$1, 0($5)
	sb	$1, 0($2)
	addiu	$3, $3, -1
	addiu	$2, $2, 1
	bnez	$3, $BB1_18
	addiu	$5, $5, 1
$BB1_19:
	jr	$ra
	move	$2, $4
$BB1_20:
	move	$3, $6
	sltiu	$1, $3, 4
	bnez	$1, $BB1_17
	move	$2, $4
# %bb.21:
	j	$BB1_16
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	memmove
$func_end1:
	.size	memmove, ($func_end1)-memmove
                                        # -- End function
	.globl	memset                          # -- Begin function memset
	.p2align	2
	.type	memset,@function
	.set	nomicromips
	.set	nomips16
	.ent	memset
memset:                                 # @memset
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	beqz	$6, $BB2_6
	nop
# %bb.1:
	andi	$1, $4, 3
	beqz	$1, $BB2_9
	nop
# %bb.2:
	addiu	$7, $4, 1
	addiu	$8, $zero, 1
	move	$2, $4
$BB2_3:                                 # =>This Inner Loop Header: Depth=1
	sb	$5, 0($2)
	addiu	$3, $6, -1
	beq	$6, $8, $BB2_7
	addiu	$2, $2, 1
# %bb.4:                                #   in Loop: Header=BB2_3 Depth=1
	andi	$1, $7, 3
	addiu	$7, $7, 1
	bnez	$1, $BB2_3
	move	$6, $3
# %bb.5:
	j	$BB2_7
	nop
$BB2_6:
	move	$3, $6
	move	$2, $4
$BB2_7:
	sltiu	$1, $3, 4
	bnez	$1, $BB2_12
	nop
# %bb.8:
	j	$BB2_10
	nop
$BB2_9:
	move	$3, $6
	sltiu	$1, $3, 4
	bnez	$1, $BB2_12
	move	$2, $4
$BB2_10:
	andi	$1, $5, 255
	sll	$6, $1, 8
	or	$6, $6, $1
	sll	$7, $1, 16
	or	$6, $7, $6
	sll	$1, $1, 24
	or	$6, $1, $6
$BB2_11:                                # =>This Inner Loop Header: Depth=1
	sw	$6, 0($2)
	addiu	$3, $3, -4
	sltiu	$1, $3, 4
	beqz	$1, $BB2_11
	addiu	$2, $2, 4
$BB2_12:
	beqz	$3, $BB2_14
	nop
$BB2_13:                                # =>This Inner Loop Header: Depth=1
	sb	$5, 0($2)
	addiu	$3, $3, -1
	bnez	$3, $BB2_13
	addiu	$2, $2, 1
$BB2_14:
	jr	$ra
	move	$2, $4
	.set	at
	.set	macro
	.set	reorder
	.end	memset
$func_end2:
	.size	memset, ($func_end2)-memset
                                        # -- End function
	.globl	memcmp                          # -- Begin function memcmp
	.p2align	2
	.type	memcmp,@function
	.set	nomicromips
	.set	nomips16
	.ent	memcmp
memcmp:                                 # @memcmp
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	beqz	$6, $BB3_6
	addiu	$2, $zero, 0
$BB3_1:                                 # =>This Inner Loop Header: Depth=1
	lbu	$3, 0($5)
	lbu	$7, 0($4)
	bne	$7, $3, $BB3_4
	nop
# %bb.2:                                #   in Loop: Header=BB3_1 Depth=1
	addiu	$5, $5, 1
	addiu	$6, $6, -1
	bnez	$6, $BB3_1
	addiu	$4, $4, 1
# %bb.3:
	j	$BB3_6
	nop
$BB3_4:
	sltu	$1, $7, $3
	bnez	$1, $BB3_6
	addiu	$2, $zero, -1
# %bb.5:
	jr	$ra
	addiu	$2, $zero, 1
$BB3_6:
	jr	$ra
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	memcmp
$func_end3:
	.size	memcmp, ($func_end3)-memcmp
                                        # -- End function
	.globl	strlen                          # -- Begin function strlen
	.p2align	2
	.type	strlen,@function
	.set	nomicromips
	.set	nomips16
	.ent	strlen
strlen:                                 # @strlen
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$2, $zero, 0
$BB4_1:                                 # =>This Inner Loop Header: Depth=1
	addu	$1, $4, $2
	lbu	$1, 0($1)
	bnez	$1, $BB4_1
	addiu	$2, $2, 1
# %bb.2:
	jr	$ra
	addiu	$2, $2, -1
	.set	at
	.set	macro
	.set	reorder
	.end	strlen
$func_end4:
	.size	strlen, ($func_end4)-strlen
                                        # -- End function
	.globl	strcmp                          # -- Begin function strcmp
	.p2align	2
	.type	strcmp,@function
	.set	nomicromips
	.set	nomips16
	.ent	strcmp
strcmp:                                 # @strcmp
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	lbu	$3, 0($4)
	beqz	$3, $BB5_6
	addiu	$2, $zero, 0
# %bb.1:
	addiu	$4, $4, 1
$BB5_2:                                 # =>This Inner Loop Header: Depth=1
	lbu	$1, 0($5)
	andi	$6, $3, 255
	bne	$6, $1, $BB5_5
	nop
# %bb.3:                                #   in Loop: Header=BB5_2 Depth=1
	addiu	$1, $4, 1
	lbu	$3, 0($4)
	addiu	$5, $5, 1
	bnez	$3, $BB5_2
	move	$4, $1
# %bb.4:
	j	$BB5_6
	nop
$BB5_5:
	move	$2, $3
$BB5_6:
	andi	$3, $2, 255
	lbu	$4, 0($5)
	sltu	$1, $3, $4
	bnez	$1, $BB5_8
	addiu	$2, $zero, -1
# %bb.7:
	sltu	$2, $4, $3
$BB5_8:
	jr	$ra
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	strcmp
$func_end5:
	.size	strcmp, ($func_end5)-strcmp
                                        # -- End function
	.globl	strncmp                         # -- Begin function strncmp
	.p2align	2
	.type	strncmp,@function
	.set	nomicromips
	.set	nomips16
	.ent	strncmp
strncmp:                                # @strncmp
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	beqz	$6, $BB6_8
	addiu	$2, $zero, 0
# %bb.1:
	addiu	$6, $6, -1
$BB6_2:                                 # =>This Inner Loop Header: Depth=1
	move	$3, $6
	lbu	$7, 0($5)
	lbu	$6, 0($4)
	bne	$6, $7, $BB6_6
	nop
# %bb.3:                                #   in Loop: Header=BB6_2 Depth=1
	beqz	$6, $BB6_8
	nop
# %bb.4:                                #   in Loop: Header=BB6_2 Depth=1
	addiu	$6, $3, -1
	addiu	$5, $5, 1
	bnez	$3, $BB6_2
	addiu	$4, $4, 1
# %bb.5:
	j	$BB6_8
	nop
$BB6_6:
	sltu	$1, $6, $7
	bnez	$1, $BB6_8
	addiu	$2, $zero, -1
# %bb.7:
	jr	$ra
	addiu	$2, $zero, 1
$BB6_8:
	jr	$ra
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	strncmp
$func_end6:
	.size	strncmp, ($func_end6)-strncmp
                                        # -- End function
	.globl	strcpy                          # -- Begin function strcpy
	.p2align	2
	.type	strcpy,@function
	.set	nomicromips
	.set	nomips16
	.ent	strcpy
strcpy:                                 # @strcpy
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$2, $zero, 0
$BB7_1:                                 # =>This Inner Loop Header: Depth=1
	addu	$1, $4, $2
	addu	$3, $5, $2
	lbu	$3, 0($3)
	sb	$3, 0($1)
	bnez	$3, $BB7_1
	addiu	$2, $2, 1
# %bb.2:
	jr	$ra
	move	$2, $4
	.set	at
	.set	macro
	.set	reorder
	.end	strcpy
$func_end7:
	.size	strcpy, ($func_end7)-strcpy
                                        # -- End function
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.text
