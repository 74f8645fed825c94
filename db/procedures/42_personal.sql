DELIMITER //
-- Human resources: the staff register and the staff found through their
-- active contract (Estado 1). Names are the trimmed parts joined by single
-- blanks, surnames first in ApeNom and Apenom, given names first in NomApe.

-- Every registered member: Id_Personal, ApeNom, NomApe and Estado ("1" while
-- the member has an active contract, "0" otherwise; the staff table has no
-- state of its own).
DROP PROCEDURE IF EXISTS rhs_listado_personal_registrado//
CREATE PROCEDURE rhs_listado_personal_registrado()
BEGIN
  SELECT p.Id_Personal,
         gen_nombre_persona('N', p.ApePat, p.ApeMat, p.Nombres, NULL) AS ApeNom,
         CONCAT_WS(' ', NULLIF(TRIM(p.Nombres), ''), NULLIF(TRIM(p.ApePat), ''), NULLIF(TRIM(p.ApeMat), '')) AS NomApe,
         IF(EXISTS (SELECT 1 FROM rhs_contratos c WHERE c.Id_Personal = p.Id_Personal AND c.Estado = 1), '1', '0') AS Estado
    FROM rhs_personal p
   ORDER BY ApeNom, p.Id_Personal;
END
//

-- The members registered with one identity document, type and number
-- compared trimmed.
DROP PROCEDURE IF EXISTS rhs_obtener_personal_x_docnum//
CREATE PROCEDURE rhs_obtener_personal_x_docnum(pIdDocIndet VARCHAR(10), pNumDoc VARCHAR(20))
BEGIN
  SELECT p.Id_Personal, p.Id_DocIndet, p.NumDoc, p.ApePat, p.ApeMat, p.Nombres
    FROM rhs_personal p
   WHERE TRIM(p.Id_DocIndet) = TRIM(pIdDocIndet) AND TRIM(p.NumDoc) = TRIM(pNumDoc)
   ORDER BY p.Id_Personal;
END
//

-- The contracts of one member, oldest first: Area and Cargo (descriptions),
-- Fec_Inicio, Fec_Fin, Estado, Id_Contrato.
DROP PROCEDURE IF EXISTS rhs_contratos_x_personal//
CREATE PROCEDURE rhs_contratos_x_personal(pIdPersonal VARCHAR(10))
BEGIN
  SELECT IFNULL(a.Desc_Larga, '') AS Area,
         IFNULL(k.Desc_Larga, '') AS Cargo,
         c.Fec_Inicio, c.Fec_Fin, c.Estado, c.Id_Contrato
    FROM rhs_contratos c
    LEFT JOIN rhs_areas a ON a.Id_Area = c.Id_Area
    LEFT JOIN rhs_cargos k ON k.Id_Cargo = c.Id_Cargo
   WHERE c.Id_Personal = TRIM(pIdPersonal)
   ORDER BY c.Fec_Inicio, c.Id_Contrato;
END
//

-- The members with an active contract, by area: Id_Area, Desc_Area, Apenom,
-- Id_Personal.
DROP PROCEDURE IF EXISTS rhs_lista_trabajadores_activos//
CREATE PROCEDURE rhs_lista_trabajadores_activos()
BEGIN
  SELECT c.Id_Area,
         IFNULL(a.Desc_Larga, '') AS Desc_Area,
         gen_nombre_persona('N', p.ApePat, p.ApeMat, p.Nombres, NULL) AS Apenom,
         p.Id_Personal
    FROM rhs_contratos c
    JOIN rhs_personal p ON p.Id_Personal = c.Id_Personal
    LEFT JOIN rhs_areas a ON a.Id_Area = c.Id_Area
   WHERE c.Estado = 1
   ORDER BY Desc_Area, Apenom, p.Id_Personal;
END
//

-- The staff of a branch for a kind of field work ("ODT" work-order crews,
-- "CHF" vehicle drivers): the members whose active contract is at the
-- branch in a position that rhs_cargos_operaciones pairs with the kind.
-- ApeNom, Cargo (the position's description), Id_Personal.
DROP PROCEDURE IF EXISTS rhs_personal_por_trabajo//
CREATE PROCEDURE rhs_personal_por_trabajo(pIdSucursal VARCHAR(3), pTipo VARCHAR(10))
BEGIN
  SELECT gen_nombre_persona('N', p.ApePat, p.ApeMat, p.Nombres, NULL) AS ApeNom,
         IFNULL(k.Desc_Larga, '') AS Cargo,
         p.Id_Personal
    FROM rhs_contratos c
    JOIN rhs_personal p ON p.Id_Personal = c.Id_Personal
    LEFT JOIN rhs_cargos k ON k.Id_Cargo = c.Id_Cargo
   WHERE c.Estado = 1
     AND c.Id_SucAsigna = TRIM(pIdSucursal)
     AND EXISTS (SELECT 1 FROM rhs_cargos_operaciones o
                  WHERE TRIM(o.Tipo) = TRIM(pTipo) AND o.Id_Cargo = c.Id_Cargo)
   ORDER BY ApeNom, p.Id_Personal;
END
//

-- The staff of a branch in one position, through their active contract:
-- Apenom, Id_Personal.
DROP PROCEDURE IF EXISTS rhs_personal_x_sucursal_cargo//
CREATE PROCEDURE rhs_personal_x_sucursal_cargo(pIdSucursal VARCHAR(3), pIdCargo VARCHAR(10))
BEGIN
  SELECT gen_nombre_persona('N', p.ApePat, p.ApeMat, p.Nombres, NULL) AS Apenom,
         p.Id_Personal
    FROM rhs_contratos c
    JOIN rhs_personal p ON p.Id_Personal = c.Id_Personal
   WHERE c.Estado = 1
     AND c.Id_SucAsigna = TRIM(pIdSucursal)
     AND c.Id_Cargo = TRIM(pIdCargo)
   ORDER BY Apenom, p.Id_Personal;
END
//
DELIMITER ;
