	.text
	.section	.mdebug.abi32,"",@progbits
	.nan	legacy
	.module	fp=xx
	.module	nooddspreg
	.text
	.file	"dword.c"
	.globl	__muldi3                        # -- Begin function __muldi3
	.p2align	2
	.type	__muldi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__muldi3
__muldi3:                               # @__muldi3
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	andi	$1, $4, 65535
	andi	$2, $6, 65535
	mult	$2, $1
	mflo	$8
	srl	$3, $4, 16
	mult	$2, $3
	mflo	$2
	srl	$9, $6, 16
	mult	$9, $1
	mflo	$1
	mult	$9, $3
	mflo	$3
	mult	$5, $6
	mflo	$5
	mult	$7, $4
	mflo	$4
	addu	$4, $4, $5
	addu	$3, $4, $3
	srl	$4, $1, 16
	addu	$3, $3, $4
	srl	$4, $2, 16
	addu	$3, $3, $4
	andi	$1, $1, 65535
	srl	$4, $8, 16
	addu	$1, $4, $1
	andi	$2, $2, 65535
	addu	$1, $1, $2
	srl	$2, $1, 16
	addu	$3, $3, $2
	sll	$1, $1, 16
	andi	$2, $8, 65535
	jr	$ra
	or	$2, $1, $2
	.set	at
	.set	macro
	.set	reorder
	.end	__muldi3
$func_end0:
	.size	__muldi3, ($func_end0)-__muldi3
                                        # -- End function
	.globl	__udivdi3                       # -- Begin function __udivdi3
	.p2align	2
	.type	__udivdi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__udivdi3
__udivdi3:                              # @__udivdi3
	.frame	$sp,24,$ra
	.mask 	0x80000000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -24
	sw	$ra, 20($sp)                    # 4-byte Folded Spill
	addiu	$8, $sp, 8
	jal	udivmod
	addiu	$9, $sp, 0
	lw	$3, 12($sp)
	lw	$2, 8($sp)
	lw	$ra, 20($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 24
	.set	at
	.set	macro
	.set	reorder
	.end	__udivdi3
$func_end1:
	.size	__udivdi3, ($func_end1)-__udivdi3
                                        # -- End function
	.p2align	2                               # -- Begin function udivmod
	.type	udivmod,@function
	.set	nomicromips
	.set	nomips16
	.ent	udivmod
udivmod:                                # @udivmod
	.frame	$sp,8,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -8
	or	$1, $7, $6
	bnez	$1, $BB2_2
	nop
# %bb.1:
	sw	$zero, 4($8)
	sw	$zero, 4($sp)
	addiu	$1, $zero, 1
	lw	$2, 4($sp)
	xor	$1, $2, $1
	sltiu	$1, $1, 1
	sw	$1, 0($8)
	sw	$zero, 4($9)
	sw	$zero, 0($9)
	jr	$ra
	addiu	$sp, $sp, 8
$BB2_2:
	or	$1, $5, $7
	bnez	$1, $BB2_4
	nop
# %bb.3:
	divu	$zero, $4, $6
	teq	$6, $zero, 7
	mflo	$1
	mult	$1, $6
	mflo	$2
	sw	$1, 0($8)
	sw	$zero, 4($8)
	subu	$1, $4, $2
	sw	$1, 0($9)
	sw	$zero, 4($9)
	jr	$ra
	addiu	$sp, $sp, 8
$BB2_4:
	sltiu	$2, $7, 1
	bnez	$2, $BB2_6
	move	$3, $6
# %bb.5:
	move	$3, $7
$BB2_6:
	bltz	$3, $BB2_10
	sll	$10, $2, 5
$BB2_7:                                 # =>This Inner Loop Header: Depth=1
	sll	$3, $3, 1
	bltz	$3, $BB2_11
	addiu	$2, $10, 1
# %bb.8:                                #   in Loop: Header=BB2_7 Depth=1
	sltiu	$1, $10, 63
	bnez	$1, $BB2_7
	move	$10, $2
# %bb.9:
	j	$BB2_11
	nop
$BB2_10:
	move	$2, $10
$BB2_11:
	sltiu	$3, $5, 1
	bnez	$3, $BB2_13
	move	$10, $4
# %bb.12:
	move	$10, $5
$BB2_13:
	bltz	$10, $BB2_19
	sll	$11, $3, 5
$BB2_14:                                # =>This Inner Loop Header: Depth=1
	sll	$10, $10, 1
	bltz	$10, $BB2_16
	addiu	$3, $11, 1
# %bb.15:                               #   in Loop: Header=BB2_14 Depth=1
	sltiu	$1, $11, 63
	bnez	$1, $BB2_14
	move	$11, $3
$BB2_16:
	subu	$10, $2, $3
	bltz	$10, $BB2_20
	nop
$BB2_17:
	sltiu	$1, $10, 32
	bnez	$1, $BB2_21
	nop
# %bb.18:
	addiu	$1, $10, -32
	sllv	$7, $6, $1
	j	$BB2_23
	addiu	$6, $zero, 0
$BB2_19:
	move	$3, $11
	subu	$10, $2, $3
	bgez	$10, $BB2_17
	nop
$BB2_20:
	sw	$zero, 4($8)
	sw	$zero, 0($8)
	sw	$5, 4($9)
	sw	$4, 0($9)
	jr	$ra
	addiu	$sp, $sp, 8
$BB2_21:
	beqz	$10, $BB2_23
	nop
# %bb.22:
	sllv	$1, $7, $10
	addiu	$7, $zero, 32
	subu	$7, $7, $10
	srlv	$7, $6, $7
	or	$7, $7, $1
	sllv	$6, $6, $10
$BB2_23:
	subu	$3, $3, $2
	addiu	$2, $zero, 0
	addiu	$11, $zero, 0
$BB2_24:                                # =>This Inner Loop Header: Depth=1
	sltu	$1, $7, $5
	sll	$10, $11, 1
	bnez	$1, $BB2_27
	sltu	$12, $4, $6
# %bb.25:                               #   in Loop: Header=BB2_24 Depth=1
	bne	$5, $7, $BB2_28
	nop
# %bb.26:                               #   in Loop: Header=BB2_24 Depth=1
	bnez	$12, $BB2_28
	nop
$BB2_27:                                #   in Loop: Header=BB2_24 Depth=1
	subu	$1, $5, $7
	subu	$5, $1, $12
	subu	$4, $4, $6
	ori	$10, $10, 1
$BB2_28:                                #   in Loop: Header=BB2_24 Depth=1
	srl	$1, $11, 31
	sll	$2, $2, 1
	beqz	$3, $BB2_30
	or	$2, $2, $1
# %bb.29:                               #   in Loop: Header=BB2_24 Depth=1
	srl	$1, $6, 1
	sll	$6, $7, 31
	or	$6, $6, $1
	addiu	$3, $3, 1
	srl	$7, $7, 1
	j	$BB2_24
	move	$11, $10
$BB2_30:
	sw	$10, 0($8)
	sw	$2, 4($8)
	sw	$5, 4($9)
	sw	$4, 0($9)
	jr	$ra
	addiu	$sp, $sp, 8
	.set	at
	.set	macro
	.set	reorder
	.end	udivmod
$func_end2:
	.size	udivmod, ($func_end2)-udivmod
                                        # -- End function
	.globl	__umoddi3                       # -- Begin function __umoddi3
	.p2align	2
	.type	__umoddi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__umoddi3
__umoddi3:                              # @__umoddi3
	.frame	$sp,24,$ra
	.mask 	0x80000000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -24
	sw	$ra, 20($sp)                    # 4-byte Folded Spill
	addiu	$8, $sp, 8
	jal	udivmod
	addiu	$9, $sp, 0
	lw	$3, 4($sp)
	lw	$2, 0($sp)
	lw	$ra, 20($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 24
	.set	at
	.set	macro
	.set	reorder
	.end	__umoddi3
$func_end3:
	.size	__umoddi3, ($func_end3)-__umoddi3
                                        # -- End function
	.globl	__divdi3                        # -- Begin function __divdi3
	.p2align	2
	.type	__divdi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__divdi3
__divdi3:                               # @__divdi3
	.frame	$sp,24,$ra
	.mask 	0x80010000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -24
	sw	$ra, 20($sp)                    # 4-byte Folded Spill
	sw	$16, 16($sp)                    # 4-byte Folded Spill
	bltz	$5, $BB4_6
	move	$2, $5
# %bb.1:
	addiu	$16, $zero, 0
	bgez	$7, $BB4_3
	move	$5, $2
$BB4_2:
	negu	$1, $6
	not	$3, $7
	sltiu	$6, $6, 1
	addu	$7, $6, $3
	not	$2, $2
	srl	$16, $2, 31
	move	$6, $1
$BB4_3:
	addiu	$8, $sp, 8
	jal	udivmod
	addiu	$9, $sp, 0
	beqz	$16, $BB4_5
	nop
# %bb.4:
	lw	$1, 8($sp)
	negu	$2, $1
	sw	$2, 8($sp)
	lw	$2, 12($sp)
	not	$2, $2
	sltiu	$1, $1, 1
	addu	$1, $1, $2
	sw	$1, 12($sp)
$BB4_5:
	lw	$3, 12($sp)
	lw	$2, 8($sp)
	lw	$16, 16($sp)                    # 4-byte Folded Reload
	lw	$ra, 20($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 24
$BB4_6:
	negu	$1, $4
	not	$3, $2
	sltiu	$4, $4, 1
	addu	$5, $4, $3
	addiu	$16, $zero, 1
	bgez	$7, $BB4_3
	move	$4, $1
# %bb.7:
	j	$BB4_2
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	__divdi3
$func_end4:
	.size	__divdi3, ($func_end4)-__divdi3
                                        # -- End function
	.globl	__moddi3                        # -- Begin function __moddi3
	.p2align	2
	.type	__moddi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__moddi3
__moddi3:                               # @__moddi3
	.frame	$sp,24,$ra
	.mask 	0x80010000,-4
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	addiu	$sp, $sp, -24
	sw	$ra, 20($sp)                    # 4-byte Folded Spill
	sw	$16, 16($sp)                    # 4-byte Folded Spill
	bltz	$5, $BB5_6
	move	$16, $5
# %bb.1:
	bgez	$7, $BB5_3
	move	$5, $16
$BB5_2:
	negu	$1, $6
	not	$2, $7
	sltiu	$3, $6, 1
	addu	$7, $3, $2
	move	$6, $1
$BB5_3:
	addiu	$8, $sp, 8
	jal	udivmod
	addiu	$9, $sp, 0
	bgez	$16, $BB5_5
	nop
# %bb.4:
	lw	$1, 0($sp)
	negu	$2, $1
	sw	$2, 0($sp)
	lw	$2, 4($sp)
	not	$2, $2
	sltiu	$1, $1, 1
	addu	$1, $1, $2
	sw	$1, 4($sp)
$BB5_5:
	lw	$3, 4($sp)
	lw	$2, 0($sp)
	lw	$16, 16($sp)                    # 4-byte Folded Reload
	lw	$ra, 20($sp)                    # 4-byte Folded Reload
	jr	$ra
	addiu	$sp, $sp, 24
$BB5_6:
	negu	$1, $4
	not	$2, $16
	sltiu	$3, $4, 1
	addu	$5, $3, $2
	bgez	$7, $BB5_3
	move	$4, $1
# %bb.7:
	j	$BB5_2
	nop
	.set	at
	.set	macro
	.set	reorder
	.end	__moddi3
$func_end5:
	.size	__moddi3, ($func_end5)-__moddi3
                                        # -- End function
	.globl	__ashldi3                       # -- Begin function __ashldi3
	.p2align	2
	.type	__ashldi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__ashldi3
__ashldi3:                              # @__ashldi3
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	slti	$1, $6, 32
	bnez	$1, $BB6_2
	nop
# %bb.1:
	addiu	$1, $6, -32
	sllv	$5, $4, $1
	j	$BB6_4
	addiu	$4, $zero, 0
$BB6_2:
	blez	$6, $BB6_4
	nop
# %bb.3:
	sllv	$1, $5, $6
	addiu	$2, $zero, 32
	subu	$2, $2, $6
	srlv	$2, $4, $2
	or	$5, $1, $2
	sllv	$4, $4, $6
$BB6_4:
	move	$2, $4
	jr	$ra
	move	$3, $5
	.set	at
	.set	macro
	.set	reorder
	.end	__ashldi3
$func_end6:
	.size	__ashldi3, ($func_end6)-__ashldi3
                                        # -- End function
	.globl	__ashrdi3                       # -- Begin function __ashrdi3
	.p2align	2
	.type	__ashrdi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__ashrdi3
__ashrdi3:                              # @__ashrdi3
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	slti	$1, $6, 32
	bnez	$1, $BB7_2
	nop
# %bb.1:
	addiu	$1, $6, -32
	srav	$4, $5, $1
	j	$BB7_4
	sra	$5, $5, 31
$BB7_2:
	blez	$6, $BB7_4
	nop
# %bb.3:
	srlv	$1, $4, $6
	addiu	$2, $zero, 32
	subu	$2, $2, $6
	sllv	$2, $5, $2
	or	$4, $2, $1
	srav	$5, $5, $6
$BB7_4:
	move	$2, $4
	jr	$ra
	move	$3, $5
	.set	at
	.set	macro
	.set	reorder
	.end	__ashrdi3
$func_end7:
	.size	__ashrdi3, ($func_end7)-__ashrdi3
                                        # -- End function
	.globl	__lshrdi3                       # -- Begin function __lshrdi3
	.p2align	2
	.type	__lshrdi3,@function
	.set	nomicromips
	.set	nomips16
	.ent	__lshrdi3
__lshrdi3:                              # @__lshrdi3
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	slti	$1, $6, 32
	bnez	$1, $BB8_2
	nop
# %bb.1:
	addiu	$1, $6, -32
	srlv	$4, $5, $1
	j	$BB8_4
	addiu	$5, $zero, 0
$BB8_2:
	blez	$6, $BB8_4
	nop
# %bb.3:
	srlv	$1, $4, $6
	addiu	$2, $zero, 32
	subu	$2, $2, $6
	sllv	$2, $5, $2
	or	$4, $2, $1
	srlv	$5, $5, $6
$BB8_4:
	move	$2, $4
	jr	$ra
	move	$3, $5
	.set	at
	.set	macro
	.set	reorder
	.end	__lshrdi3
$func_end8:
	.size	__lshrdi3, ($func_end8)-__lshrdi3
                                        # -- End function
	.globl	__cmpdi2                        # -- Begin function __cmpdi2
	.p2align	2
	.type	__cmpdi2,@function
	.set	nomicromips
	.set	nomips16
	.ent	__cmpdi2
__cmpdi2:                               # @__cmpdi2
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	bne	$5, $7, $BB9_4
	nop
# %bb.1:
	beq	$4, $6, $BB9_3
	addiu	$2, $zero, 1
# %bb.2:
	sltu	$1, $4, $6
	xori	$1, $1, 1
	sll	$2, $1, 1
$BB9_3:
	jr	$ra
	nop
$BB9_4:
	slt	$1, $5, $7
	xori	$1, $1, 1
	jr	$ra
	sll	$2, $1, 1
	.set	at
	.set	macro
	.set	reorder
	.end	__cmpdi2
$func_end9:
	.size	__cmpdi2, ($func_end9)-__cmpdi2
                                        # -- End function
	.globl	__ucmpdi2                       # -- Begin function __ucmpdi2
	.p2align	2
	.type	__ucmpdi2,@function
	.set	nomicromips
	.set	nomips16
	.ent	__ucmpdi2
__ucmpdi2:                              # @__ucmpdi2
	.frame	$sp,0,$ra
	.mask 	0x00000000,0
	.fmask	0x00000000,0
	.set	noreorder
	.set	nomacro
	.set	noat
# %bb.0:
	bne	$5, $7, $BB10_4
	nop
# %bb.1:
	beq	$4, $6, $BB10_3
	addiu	$2, $zero, 1
# %bb.2:
	sltu	$1, $4, $6
	xori	$1, $1, 1
	sll	$2, $1, 1
$BB10_3:
	jr	$ra
	nop
$BB10_4:
	sltu	$1, $5, $7
	xori	$1, $1, 1
	jr	$ra
	sll	$2, $1, 1
	.set	at
	.set	macro
	.set	reorder
	.end	__ucmpdi2
$func_end10:
	.size	__ucmpdi2, ($func_end10)-__ucmpdi2
                                        # -- End function
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.text
